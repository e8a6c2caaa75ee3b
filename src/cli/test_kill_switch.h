#pragma once

#include "core/fs/file_ops.h"

#include <memory>

namespace quorlin::cli {

// The file operations of the commands that change names. For the crash
// tests only, QUORLIN_TEST_KILL_AT_STEP=N makes the process kill itself
// (SIGKILL) just before its Nth rename or copy system call, counted from 1,
// and "N+" just after it. QUORLIN_TEST_KILL_SIGNAL=N sends signal N instead.
std::unique_ptr<FileOps> command_file_ops();

} // namespace quorlin::cli
