#pragma once

#include <atomic>

namespace quorlin::cli {

// While it lives, SIGINT, SIGTERM and SIGHUP set `requested` instead of
// ending the process, so that a batch ends after the entry in progress.
class StopOnSignals {
public:
    StopOnSignals();
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

    const std::atomic<bool>& requested() const;
    // 128 + the signal that was caught, or 0.
    int exit_status() const;
};

} // namespace quorlin::cli
