#include "process_control.h"

#include "update_log.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <climits>
#include <csignal>
#include <sys/types.h>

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

} // namespace

bool is_process_running(qint64 pid)
{
    if (!is_single_process_id(pid))
        return false;
    // EPERM means the process exists but belongs to someone else.
    const bool exists = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    return exists && !is_zombie(pid);
}

void kill_process(qint64 pid)
{
    log(u"Attempting to kill process %1"_s.arg(pid));
    if (!is_single_process_id(pid)) {
        log(u"Failed to kill process %1: not a valid process id"_s.arg(pid));
        return;
    }
    if (::kill(static_cast<pid_t>(pid), SIGKILL) == 0)
        log(u"Process %1 terminated"_s.arg(pid));
    else
        log(u"Failed to kill process %1: %2"_s.arg(pid).arg(qt_error_string(errno)));
}

} // namespace updater
