#pragma once

#include "updater/command_line.h"

namespace updater {

class UpdateSignals;

// The whole update: wait for the main program, fetch and check the package,
// install it, clean up and restart. Runs on the worker thread and reaches the
// window only through `signals`.
void update_worker(const UpdaterOptions& options, UpdateSignals* signals);

} // namespace updater
