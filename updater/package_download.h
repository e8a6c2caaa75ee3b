#pragma once

#include "updater/descriptor.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace updater {

struct DownloadOutcome {
    bool ok = false;
    QString error;
    QByteArray sha256; // lower-case hexadecimal digest of what was written
    Descriptor file; // the written package, still open for reading
};

// Streams the body at `url` into `target`, whatever the HTTP status, and
// reports 10 to 50 by the share of Content-Length received. The target is
// made afresh: whatever stood under its name is replaced, not written
// through, and the file stays open so that the installation reads the very
// bytes the digest covers.
DownloadOutcome download_package(
    const QString& url, const QString& target, const std::function<void(int)>& progress);

} // namespace updater
