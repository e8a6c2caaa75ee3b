// A rotation of 10,000 names in one folder (0.txt becomes 1.txt, ...,
// 9999.txt becomes 0.txt: one cycle) by quorlin-cli rename in its planned
// order, against the floor: the same cycle by a bare loop of rename(2)
// through one temporary name (10,001 calls). Alternating repetitions,
// medians.
//   bench_rotation [FOLDER]   FOLDER: where the temporary folders go, default TMPDIR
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
constexpr int ROUNDS = 5;

QByteArray path_of(const QString& dir, int i)
{
    return QFile::encodeName(dir + u'/' + QString::number(i) + u".txt"_s);
}

void fill(const QString& dir)
{
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    for (int i = 0; i < COUNT; ++i)
        ::close(::open(path_of(dir, i).constData(), O_CREAT | O_WRONLY, 0644));
}

double floor_seconds(const QString& dir)
{
    fill(dir);
    QList<QByteArray> paths;
    for (int i = 0; i < COUNT; ++i)
        paths << path_of(dir, i);
    const QByteArray temp = QFile::encodeName(dir + u"/.tmp"_s);
    QElapsedTimer timer;
    timer.start();
    bool ok = ::rename(paths.last().constData(), temp.constData()) == 0;
    for (int i = COUNT - 2; i >= 0; --i)
        ok = ::rename(paths[i].constData(), paths[i + 1].constData()) == 0 && ok;
    ok = ::rename(temp.constData(), paths.first().constData()) == 0 && ok;
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!ok)
        std::perror("rename");
    return seconds;
}

double cli_seconds(const QString& dir, const QString& home)
{
    fill(dir);
    // 9999.txt first: numbered from 0, the paths' order makes the rotation.
    QByteArray list = path_of(dir, COUNT - 1) + '\n';
    for (int i = 0; i < COUNT - 1; ++i)
        list += path_of(dir, i) + '\n';
    QFile paths(home + u"/paths.txt"_s);
    paths.open(QIODevice::WriteOnly);
    paths.write(list);
    paths.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home);
    env.insert(u"QUORLIN_LOG_DIR"_s, home + u"/logs"_s);
    const bench::TimedRun cli = bench::timed_run(QStringLiteral(QUORLIN_CLI),
        {u"rename"_s, u"--set"_s, u"name_enabled=true"_s, u"--set"_s, u"name_mode=remove"_s, u"--set"_s,
            u"numbering_enabled=true"_s, u"--set"_s, u"numbering_mode=prefix"_s, u"--set"_s,
            u"numbering_start=0"_s, u"--paths-from"_s, paths.fileName()},
        env);
    if (cli.exit_code != 0 || QDir(dir).entryList(QDir::Files).size() != COUNT)
        std::fprintf(stderr, "quorlin-cli rename did not rotate every name (exit %d)\n", cli.exit_code);
    return cli.seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work(app.arguments().value(1, QDir::tempPath()) + u"/bench_rotation-XXXXXX"_s);
    QDir(work.path()).mkpath(u"home"_s);
    QList<double> floors, clis;
    for (int round = 0; round < ROUNDS; ++round) {
        floors << floor_seconds(work.filePath(u"floor"_s));
        clis << cli_seconds(work.filePath(u"cli"_s), work.filePath(u"home"_s));
    }
    const double floor = bench::median(floors);
    const double cli = bench::median(clis);
    std::printf("rotation of %d names in one folder, medians of %d alternating runs\n", COUNT, ROUNDS);
    std::printf("floor, rename(2) loop through one temporary name: %8.1f ms\n", floor * 1e3);
    std::printf("quorlin-cli rename (planned, log and journal):    %8.1f ms\n", cli * 1e3);
    std::printf("ratio: %.2fx\n", cli / floor);
    return 0;
}
