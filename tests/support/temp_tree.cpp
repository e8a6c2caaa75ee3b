#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <map>
#include <sys/stat.h>

namespace quorlin::test {

TempTree::TempTree() = default;

TempTree::TempTree(const QString& parent)
    : dir_(parent + u"/tree-XXXXXX")
{
}

std::unique_ptr<TempTree> tree_keeping_time(const QDateTime& modified)
{
    for (const QString& parent : {QDir::tempPath(), QStringLiteral("/dev/shm")}) {
        auto tree = std::make_unique<TempTree>(parent);
        const QString probe = tree->file(QStringLiteral("probe"));
        struct stat st;
        if (tree->isValid() && TempTree::set_times(probe, modified, modified)
            && ::stat(QFile::encodeName(probe).constData(), &st) == 0
            && qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000 == modified.toMSecsSinceEpoch()
            && QFile::remove(probe))
            return tree;
    }
    return nullptr;
}

QString TempTree::at(const QString& relative) const
{
    return dir_.filePath(relative);
}

QString TempTree::file(const QString& relative, const QByteArray& content)
{
    const QString full = at(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return full;
}

QString TempTree::folder(const QString& relative)
{
    const QString full = at(relative);
    QDir().mkpath(full);
    return full;
}

bool TempTree::set_times(const QString& path, const QDateTime& accessed, const QDateTime& modified)
{
    const auto to_ts = [](const QDateTime& t) {
        const qint64 ms = t.toMSecsSinceEpoch();
        const qint64 seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0); // before 1970 too
        timespec ts {};
        ts.tv_sec = static_cast<time_t>(seconds);
        ts.tv_nsec = static_cast<long>((ms - seconds * 1000) * 1000000);
        return ts;
    };
    const timespec times[2] = {to_ts(accessed), to_ts(modified)};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

QStringList TempTree::names(const QString& relative) const
{
    QDir d(relative.isEmpty() ? path() : at(relative));
    return d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

ProcessResult run_program(
    const QString& program, const QStringList& arguments, const QString& working_dir, int timeout_ms)
{
    QProcess p;
    if (!working_dir.isEmpty())
        p.setWorkingDirectory(working_dir);
    p.start(program, arguments);
    ProcessResult r;
    if (!p.waitForStarted(10000))
        return r;
    p.closeWriteChannel();
    if (!p.waitForFinished(timeout_ms)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QString built_program(const QString& name)
{
    return QStringLiteral(QUORLIN_BIN_DIR "/") + name;
}

const TempTree& numbered_files(int count)
{
    static std::map<int, std::unique_ptr<TempTree>> made;
    std::unique_ptr<TempTree>& tree = made[count];
    if (!tree) {
        tree = std::make_unique<TempTree>();
        for (int i = 0; i < count; ++i)
            tree->file(QStringLiteral("f%1.txt").arg(i, 4, 10, QChar(u'0')));
    }
    return *tree;
}

} // namespace quorlin::test
