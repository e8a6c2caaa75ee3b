#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace quorlin::test {

// Takes the place of the desktop's handler of file addresses for as long as
// it lives, and records what the program asked it to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url);
};

} // namespace quorlin::test
