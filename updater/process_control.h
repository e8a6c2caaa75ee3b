#pragma once

#include <QtGlobal>

namespace updater {

// Whether a process with this id is still running; any doubt means it is not.
bool is_process_running(qint64 pid);

// Ends the process at once; the outcome is only logged.
void kill_process(qint64 pid);

} // namespace updater
