// Renames 10,000 files in one folder with quorlin-cli rename (the operation
// log and the journal included), with quorlin-cli rename --no-journal and,
// on a fresh folder of the same kind each time, with a bare loop of
// rename(2): the floor. The three alternate over several rounds; prints the
// medians and the ratios.
#include "bench_process.h"
#include "bench_stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int COUNT = 10000;
constexpr int ROUNDS = 7;

QString name_of(int i)
{
    return u"file_%1.txt"_s.arg(i, 5, 10, QChar(u'0'));
}

QStringList fill(const QString& dir)
{
    QDir().mkpath(dir);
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

// The journal goes to a home of the benchmark's own.
double cli_seconds(const QString& dir, const QString& work, bool journal)
{
    const QStringList paths = fill(dir);
    QFile list(dir + u".txt"_s);
    list.open(QIODevice::WriteOnly);
    list.write(paths.join(u'\n').toUtf8() + '\n');
    list.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QUORLIN_LOG_DIR"_s, work + u"/logs"_s);
    env.insert(u"HOME"_s, work + u"/home"_s);
    QStringList args {u"rename"_s, u"--set"_s, u"replace_enabled=true"_s, u"--set"_s, u"replace_find=file_"_s,
        u"--set"_s, u"replace_with=renamed_"_s, u"--paths-from"_s, list.fileName()};
    if (!journal)
        args << u"--no-journal"_s;
    const bench::TimedRun cli = bench::timed_run(QStringLiteral(QUORLIN_CLI), args, env);
    if (cli.exit_code != 0 || QDir(dir).entryList({u"file_*"_s}, QDir::Files).size() != 0)
        std::fprintf(stderr, "quorlin-cli rename did not rename every file (exit %d)\n", cli.exit_code);
    return cli.seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work(app.arguments().value(1, QDir::tempPath()) + u"/bench_rename-XXXXXX"_s);
    QList<double> floor, journal, bare;
    for (int round = 0; round < ROUNDS; ++round) {
        const QString at = work.filePath(QString::number(round));
        floor << floor_seconds(at + u"/floor"_s);
        journal << cli_seconds(at + u"/journal"_s, work.path(), true);
        bare << cli_seconds(at + u"/bare"_s, work.path(), false);
        QDir(at).removeRecursively();
    }
    const double f = bench::median(floor), j = bench::median(journal), b = bench::median(bare);
    std::printf("%d renames in one folder, medians of %d alternating rounds\n", COUNT, ROUNDS);
    std::printf(
        "floor, rename(2) loop:                 %8.1f ms  %6.2f us per file\n", f * 1e3, f / COUNT * 1e6);
    std::printf("quorlin-cli rename (log, journal):     %8.1f ms  %6.2f us per file  %.2fx\n", j * 1e3,
        j / COUNT * 1e6, j / f);
    std::printf("quorlin-cli rename --no-journal (log): %8.1f ms  %6.2f us per file  %.2fx\n", b * 1e3,
        b / COUNT * 1e6, b / f);
    std::printf("journal's share: %.2fx of the run without it\n", j / b);
    return 0;
}
