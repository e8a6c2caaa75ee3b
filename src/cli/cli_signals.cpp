#include "cli/cli_signals.h"

#include <csignal>

namespace quorlin::cli {

namespace {

constexpr int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> stop_requested {false};
volatile std::sig_atomic_t caught_signal = 0;

void on_signal(int signal)
{
    caught_signal = signal;
    stop_requested.store(true);
}

void set_handler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : SIGNALS)
        sigaction(signal, &action, nullptr);
}

} // namespace

StopOnSignals::StopOnSignals()
{
    set_handler(on_signal);
}

StopOnSignals::~StopOnSignals()
{
    set_handler(SIG_DFL);
}

const std::atomic<bool>& StopOnSignals::requested() const
{
    return stop_requested;
}

int StopOnSignals::exit_status() const
{
    return caught_signal == 0 ? 0 : 128 + caught_signal;
}

} // namespace quorlin::cli
