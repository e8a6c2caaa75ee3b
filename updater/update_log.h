#pragma once

#include <QString>

namespace updater {

// The log file lives beside the updater program; set once before the
// worker starts.
void set_log_folder(const QString& folder);

// Appends "<local time> - <message>" to the log. Logging never fails the update.
void log(const QString& message);

} // namespace updater
