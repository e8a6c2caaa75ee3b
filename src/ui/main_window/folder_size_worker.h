#pragma once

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

    QStringList folders;

    void run();
    void stop();

Q_SIGNALS:
    // size: bytes, -2 above SIZE_LIMIT, -1 when the folder could not be measured.
    void size_calculated(const QString& path, qint64 size);
    void finished();

private:
    std::atomic<bool> running {true};
};

} // namespace quorlin
