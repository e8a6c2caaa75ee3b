#include "core/base/platform.h"

#include <QProcess>
#include <QSet>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>

#include <malloc.h>

using namespace Qt::StringLiterals;

namespace quorlin::platform {

const PathSyntax& path_syntax()
{
    return POSIX_PATHS;
}

QList<Volume> mounted_volumes()
{
    // Kernel and memory file systems hold no user files.
    static const QSet<QByteArray> virtual_types = {"proc", "sysfs", "tmpfs", "devtmpfs", "overlay", "cgroup",
        "cgroup2", "devpts", "mqueue", "debugfs", "tracefs", "securityfs", "pstore", "bpf", "autofs",
        "fusectl", "configfs", "hugetlbfs", "nsfs", "ramfs", "efivarfs", "binfmt_misc", "rpc_pipefs",
        "squashfs", "fuse.gvfsd-fuse", "fuse.portal", "nfsd", "selinuxfs"};
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady() || virtual_types.contains(storage.fileSystemType()))
            continue;
        volumes.append({storage.name(), storage.rootPath()});
    }
    std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) {
        const bool a_root = a.root == u"/"_s;
        const bool b_root = b.root == u"/"_s;
        if (a_root != b_root)
            return a_root;
        return a.root < b.root;
    });
    volumes.erase(std::unique(volumes.begin(), volumes.end(),
                      [](const Volume& a, const Volume& b) { return a.root == b.root; }),
        volumes.end());
    return volumes;
}

bool show_in_file_manager(const QString& path)
{
    // dbus-send splits array items at commas; a percent-encoded comma keeps the URL whole.
    QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    url.replace(u',', u"%2C"_s);
    QProcess process;
    process.start(u"dbus-send"_s,
        {u"--session"_s, u"--print-reply"_s, u"--reply-timeout=5000"_s,
            u"--dest=org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s,
            u"org.freedesktop.FileManager1.ShowItems"_s, u"array:string:"_s + url, u"string:"_s});
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void return_free_memory()
{
    malloc_trim(0);
}

} // namespace quorlin::platform
