#include "ui/main_window/folder_size_worker.h"

#include "core/fs/file_types.h"
#include "core/fs/folder_listing.h"

namespace quorlin {

FolderSizeWorker::FolderSizeWorker(QStringList folders)
    : folders_(std::move(folders))
{
}

void FolderSizeWorker::run()
{
    const qsizetype count = [this] {
        const QMutexLocker locked(&lock_);
        return folders_.size();
    }();
    for (qsizetype folder = 0; folder < count; ++folder) {
        QString path = path_of(folder);
        qint64 size = 0;
        for (QString measured; running.load() && measured != path; path = path_of(folder)) {
            measured = path;
            size = measure_folder_size(path, SIZE_LIMIT, running);
        }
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

void FolderSizeWorker::moved(const QString& from, const QString& to)
{
    const QMutexLocker locked(&lock_);
    // Made at the first rename: most loads see none.
    if (place_.isEmpty()) {
        place_.reserve(folders_.size());
        for (qsizetype folder = 0; folder < folders_.size(); ++folder)
            place_.insert(folders_.at(folder), folder);
    }
    const auto at = place_.constFind(from);
    if (at == place_.cend())
        return;
    const qsizetype folder = *at;
    place_.erase(at);
    folders_[folder] = to;
    place_.insert(to, folder);
}

QString FolderSizeWorker::path_of(qsizetype folder)
{
    const QMutexLocker locked(&lock_);
    return folders_.at(folder);
}

} // namespace quorlin
