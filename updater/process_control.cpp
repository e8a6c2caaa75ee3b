#include "updater/process_control.h"

#include "updater/descriptor.h"
#include "updater/update_log.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <climits>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

// Only ids of single processes: kill() reads 0 and negative ids as process
// groups, and a value that does not fit pid_t must not wrap into one.
bool is_single_process_id(qint64 pid)
{
    return pid > 0 && pid <= INT_MAX;
}

// A process that has ended but not been reaped still answers kill(pid, 0).
bool is_zombie(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the command name, which is in parentheses and may hold anything.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return false;
    const char state = line.at(close + 2);
    return state == 'Z' || state == 'X';
}

// The process first asked about under an id, held by a pidfd: should the
// id be freed and given to a newcomer while the updater waits, the newcomer
// is neither waited for nor killed.
struct Watched {
    enum State { Held, Gone, Unsupported };
    qint64 pid = 0;
    State state = Unsupported;
    Descriptor pidfd;
};

const Watched& watched(qint64 pid)
{
    static Watched process;
    if (process.pid != pid) {
        process.pid = pid;
        process.pidfd = Descriptor(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0U)));
        if (process.pidfd.is_open())
            process.state = Watched::Held;
        else
            process.state = errno == ESRCH ? Watched::Gone : Watched::Unsupported;
    }
    return process;
}

// Without pidfds: EPERM means the process exists but belongs to someone else.
bool answers_signals(qint64 pid)
{
    const bool exists = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    return exists && !is_zombie(pid);
}

// False, with errno set, when the signal could not be sent.
bool send_kill(const Watched& process)
{
    switch (process.state) {
    case Watched::Held:
        return ::syscall(SYS_pidfd_send_signal, process.pidfd.get(), SIGKILL, nullptr, 0U) == 0;
    case Watched::Gone: errno = ESRCH; return false;
    case Watched::Unsupported: break;
    }
    return ::kill(static_cast<pid_t>(process.pid), SIGKILL) == 0;
}

} // namespace

bool is_process_running(qint64 pid)
{
    if (!is_single_process_id(pid))
        return false;
    const Watched& process = watched(pid);
    switch (process.state) {
    case Watched::Held: {
        // A pidfd turns readable once its process has ended.
        pollfd ended {process.pidfd.get(), POLLIN, 0};
        return ::poll(&ended, 1, 0) == 0;
    }
    case Watched::Gone: return false;
    case Watched::Unsupported: break;
    }
    return answers_signals(pid);
}

void kill_process(qint64 pid)
{
    log(u"Attempting to kill process %1"_s.arg(pid));
    if (!is_single_process_id(pid)) {
        log(u"Failed to kill process %1: not a valid process id"_s.arg(pid));
        return;
    }
    if (send_kill(watched(pid)))
        log(u"Process %1 terminated"_s.arg(pid));
    else
        log(u"Failed to kill process %1: %2"_s.arg(pid).arg(qt_error_string(errno)));
}

} // namespace updater
