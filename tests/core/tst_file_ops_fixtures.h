#pragma once
// Fixtures of the file-operation, rename and undo tests.

#include "core/batch/rename_executor.h"
#include "core/fs/file_ops.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>

#include <grp.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorlin::test {

// A tmpfs of `size_kib` mounted in a temporary folder: a second volume, or
// a small one that fills up. Needs root; `error` says why not otherwise.
class ScratchVolume {
public:
    explicit ScratchVolume(int size_kib = 4096)
    {
        const QByteArray options = "size=" + QByteArray::number(size_kib) + "k,mode=0777";
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData())
            == 0)
            mounted_ = true;
        else
            error = QString::fromLocal8Bit(strerror(errno));
    }
    ~ScratchVolume()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString error;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// A system on which every folder is a volume of its own: a rename into
// another folder fails with EXDEV, so moves take the copy-then-delete path.
class FoldersAreVolumesOps : public SystemFileOps {
public:
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        if (QFileInfo(from).absolutePath() != QFileInfo(to).absolutePath())
            return FileResult::failure(EXDEV);
        return SystemFileOps::rename_no_replace(from, to);
    }
};

// A file system that ignores letter case, as seen through the operations:
// a name finds the entry spelled in any case.
class CaseInsensitiveOps : public SystemFileOps {
public:
    FolderNaming naming(const QString&) override { return {true, 255}; }
    bool exists(const QString& path) override { return SystemFileOps::exists(resolved(path)); }
    bool same_file(const QString& a, const QString& b) override
    {
        return SystemFileOps::same_file(resolved(a), resolved(b));
    }
    FileIdentity identity(const QString& path) override { return SystemFileOps::identity(resolved(path)); }
    FileResult rename_no_replace(const QString& from, const QString& to) override
    {
        if (exists(to))
            return FileResult::failure(EEXIST);
        return SystemFileOps::rename_no_replace(resolved(from), to);
    }

private:
    static QString resolved(const QString& path)
    {
        const QFileInfo info(path);
        for (const QString& name :
            info.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
                return info.dir().filePath(name);
        }
        return path;
    }
};

// Creates each entry of `entries` below `tree`: "dir/" a folder, else a file
// holding its own relative name.
inline void create_all(TempTree& tree, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(u'/'))
            tree.folder(entry.chopped(1));
        else
            tree.file(entry, entry.toUtf8());
    }
}

// The status cell text of each outcome, in entry order.
inline QStringList status_texts(const RenameBatchResult& result)
{
    QStringList out;
    for (const RenameOutcome& o : result.outcomes)
        out << o.status_text;
    return out;
}

// Every entry below `root`, sorted: "dir/" for folders, "file=content" for
// files, "link->target" for links, so that a test sees at once whether
// anything was replaced.
inline QStringList tree_listing(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isSymLink()) {
            char target[4096];
            const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            out << rel + QLatin1String("->") + QString::fromUtf8(target, n > 0 ? n : 0);
        } else if (it.fileInfo().isDir()) {
            out << rel + QLatin1Char('/');
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            out << rel + QLatin1Char('=') + QString::fromUtf8(f.readAll());
        }
    }
    out.sort();
    return out;
}

// Runs `work` in a child process as the unprivileged user nobody and
// returns its exit code (-1 when it could not run or crashed).
inline int run_as_nobody(const std::function<int()>& work)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(100);
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace quorlin::test
