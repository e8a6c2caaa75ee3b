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

// The fields of /proc/<pid>/stat after the command name, which is in
// parentheses and may hold anything; empty when the process is gone.
QList<QByteArray> stat_fields(const QString& pid)
{
    QFile stat(u"/proc/"_s + pid + u"/stat"_s);
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    return line.mid(close + 2).split(' ');
}

// A process that has ended but not been reaped still answers kill(pid, 0).
bool is_zombie(qint64 pid)
{
    const QList<QByteArray> fields = stat_fields(QString::number(pid));
    return !fields.isEmpty() && (fields.constFirst() == "Z" || fields.constFirst() == "X");
}

// The main program starts the updater, so a process under its id that
// started after the updater is a newcomer that reused the id.
bool started_after_this_updater(qint64 pid)
{
    // The start time (clock ticks since boot) is the 22nd field, the 20th after the name.
    const auto start_time = [](const QList<QByteArray>& fields) {
        return fields.size() > 19 ? fields.at(19).toULongLong() : 0ULL;
    };
    const unsigned long long own = start_time(stat_fields(u"self"_s));
    return own != 0 && start_time(stat_fields(QString::number(pid))) > own;
}

// The process first asked about under an id, held by a pidfd: should the
// id be freed and given to a newcomer while the updater waits, or before it
// first asks, the newcomer is neither waited for nor killed.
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
        if (process.state != Watched::Gone && started_after_this_updater(pid))
            process.state = Watched::Gone;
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
