#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

namespace quorlin {

// Measures the listed folders in its own thread and reports each total.
class FolderSizeWorker : public QObject {
    Q_OBJECT

public:
    explicit FolderSizeWorker(QStringList folders);

    void run();
    void stop();
    // From any thread: the listed folder at `from` is now at `to` (renamed);
    // it is measured there, again if its measurement was running.
    void moved(const QString& from, const QString& to);

Q_SIGNALS:
    // size: bytes, -2 above SIZE_LIMIT, -1 when the folder could not be measured.
    void size_calculated(const QString& path, qint64 size);
    void finished();

private:
    QString path_of(qsizetype folder);

    std::atomic<bool> running {true};
    QMutex lock_;
    QStringList folders_;
    QHash<QString, qsizetype> place_;
};

} // namespace quorlin
