#include "ui/main_window/folder_size_worker.h"

#include "core/fs/file_types.h"
#include "core/fs/folder_listing.h"

namespace quorlin {

FolderSizeWorker::FolderSizeWorker(QStringList folders_)
    : folders(std::move(folders_))
{
}

void FolderSizeWorker::run()
{
    for (const QString& path : std::as_const(folders)) {
        if (!running.load())
            break;
        const qint64 size = measure_folder_size(path, SIZE_LIMIT, running);
        if (!running.load())
            break;
        Q_EMIT size_calculated(path, size);
    }
    Q_EMIT finished();
}

void FolderSizeWorker::stop()
{
    running.store(false);
}

} // namespace quorlin
