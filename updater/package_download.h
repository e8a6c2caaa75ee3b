#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace updater {

struct DownloadOutcome {
    bool ok = false;
    QString error;
    QByteArray sha256; // lower-case hexadecimal digest of what was written
};

// Streams the body at `url` into `target`, whatever the HTTP status, and
// reports 10 to 50 by the share of Content-Length received.
DownloadOutcome download_package(
    const QString& url, const QString& target, const std::function<void(int)>& progress);

} // namespace updater
