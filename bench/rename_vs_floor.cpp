// Renames 10,000 files in one folder with quorlin-cli rename (the operation
// log included) and, on a fresh folder of the same kind, with a bare loop
// of rename(2): the floor. Prints both and their ratio.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int COUNT = 10000;

QString name_of(int i)
{
    return u"file_%1.txt"_s.arg(i, 5, 10, QChar(u'0'));
}

QStringList fill(const QString& dir)
{
    QStringList paths;
    for (int i = 0; i < COUNT; ++i) {
        paths << dir + u'/' + name_of(i);
        ::close(::open(QFile::encodeName(paths.last()).constData(), O_CREAT | O_WRONLY, 0644));
    }
    return paths;
}

double floor_seconds(const QString& dir)
{
    const QStringList paths = fill(dir);
    QList<QByteArray> from, to;
    for (const QString& p : paths) {
        from << QFile::encodeName(p);
        to << QFile::encodeName(QString(p).replace(u"file_"_s, u"renamed_"_s));
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < COUNT; ++i) {
        if (::rename(from[i].constData(), to[i].constData()) != 0)
            std::perror("rename");
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

double cli_seconds(const QString& dir, const QString& logs)
{
    const QStringList paths = fill(dir);
    QFile list(dir + u"/../paths.txt"_s);
    list.open(QIODevice::WriteOnly);
    list.write(paths.join(u'\n').toUtf8() + '\n');
    list.close();
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QUORLIN_LOG_DIR"_s, logs);
    cli.setProcessEnvironment(env);
    cli.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    cli.start(QStringLiteral(QUORLIN_CLI),
        {u"rename"_s, u"--set"_s, u"replace_enabled=true"_s, u"--set"_s, u"replace_find=file_"_s, u"--set"_s,
            u"replace_with=renamed_"_s, u"--paths-from"_s, list.fileName()});
    cli.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (cli.exitCode() != 0 || QDir(dir).entryList({u"file_*"_s}, QDir::Files).size() != 0)
        std::fprintf(stderr, "quorlin-cli rename did not rename every file (exit %d)\n", cli.exitCode());
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work(app.arguments().value(1, QDir::tempPath()) + u"/bench_rename-XXXXXX"_s);
    QDir(work.path()).mkpath(u"floor"_s);
    QDir(work.path()).mkpath(u"cli"_s);
    const double floor = floor_seconds(work.filePath(u"floor"_s));
    const double cli = cli_seconds(work.filePath(u"cli"_s), work.filePath(u"logs"_s));
    std::printf("%d renames in one folder\n", COUNT);
    std::printf("floor, rename(2) loop:              %8.1f ms  %6.2f us per file\n", floor * 1e3,
        floor / COUNT * 1e6);
    std::printf(
        "quorlin-cli rename (log included):  %8.1f ms  %6.2f us per file\n", cli * 1e3, cli / COUNT * 1e6);
    std::printf("ratio: %.2fx\n", cli / floor);
    return 0;
}
