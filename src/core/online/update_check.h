#pragma once

#include "core/online/http_client.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quorlin {

// What the update service offers.
struct UpdateOffer {
    QString version;
    QString update_log; // HTML; "暂无更新日志" when the service gave none
    QString download_url;
    QString package_hash;
};

struct UpdateCheckResult {
    enum Kind {
        NoUpdate,
        Offer, // an update with a package address and hash
        Incomplete, // an update without a web package address or hash: nothing to install
        Failed,
    };
    Kind kind = Failed;
    UpdateOffer offer; // for Offer and Incomplete
    QString error; // for Failed
};

// The check address with software and version in its query.
QUrl update_check_url(const QString& check_address);

// has_update counts as set for true, a non-zero number, a non-empty text,
// list or object.
bool has_update_set(const QJsonValue& value);

// The service's answer, whatever its HTTP status.
UpdateCheckResult evaluate_update_answer(const QByteArray& body);

// One GET of the check address (an empty address fails without a request).
UpdateCheckResult check_for_update(const QString& check_address, const HttpOptions& options);

// The updater's arguments, in order: --url, --hash, --dir, --exe, --pid,
// each followed by its value.
QStringList updater_arguments(
    const UpdateOffer& offer, const QString& install_dir, const QString& exe_name, qint64 pid);

// The updater program of the installation whose programs are in `install_dir`.
QString updater_program(const QString& install_dir);

// Starts the updater from the installation folder without waiting for it.
// False, with the reason in `error`, when it cannot be started.
bool start_updater(const UpdateOffer& offer, const QString& install_dir, const QString& exe_name, qint64 pid,
    QString* error);

} // namespace quorlin
