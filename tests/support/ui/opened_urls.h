#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <mutex>

namespace quorlin::test {

// Takes the place of the web browser and of the file manager for as long as
// it lives (one at a time), and records every address the program asked to
// open: file, http and https. The login opens the browser from a worker
// thread, hence the lock.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls() const;
    void clear();

public Q_SLOTS:
    void open(const QUrl& url);

private:
    mutable std::mutex mutex_;
    QList<QUrl> urls_;
};

} // namespace quorlin::test
