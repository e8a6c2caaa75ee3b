#pragma once

// A program timed from its start to its end; Qt Core only.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace bench {

struct TimedRun {
    double seconds;
    int exit_code; // -1 when the program did not end by itself
};

// Runs `program` to its end with its standard output discarded.
inline TimedRun timed_run(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return {seconds, process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

} // namespace bench
