#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <atomic>

namespace quorlin {

// Measures the listed folders in its own thread and reports each total.
class FolderSizeWorker : public QObject {
    Q_OBJECT

public:
    explicit FolderSizeWorker(QList<QPair<int, QString>> folders);

    QList<QPair<int, QString>> folders;

    void run();
    void stop();

Q_SIGNALS:
    // size: bytes, -2 above SIZE_LIMIT, -1 when the folder could not be measured.
    void size_calculated(int row, const QString& path, qint64 size);
    void finished();

private:
    std::atomic<bool> running {true};
};

} // namespace quorlin
