#pragma once

// What the window benchmarks share: the folder they fill, their arguments and the shown window.

#include "bench_stats.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/preview_conflicts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

// Fills `folder` with `count` files named file_<i>.txt, each holding `content`.
inline void make_files(const QString& folder, int count, const QByteArray& content = {})
{
    const QByteArray base = QFile::encodeName(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray path = base + "/file_" + QByteArray::number(i) + ".txt";
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0) {
            if (!content.isEmpty())
                (void)!::write(fd, content.constData(), std::size_t(content.size()));
            ::close(fd);
        }
    }
}

// The entry counts named on the command line, else 10,000 and 100,000.
inline QList<int> counts_from_arguments(int argc, char** argv)
{
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts << QByteArray(argv[i]).toInt();
    if (counts.isEmpty())
        counts = {10000, 100000};
    return counts;
}

// The main window shown as a user sees it (create the QApplication first).
// Loads `folder` (plain mode) and returns once the load has finished: a
// large folder goes on loading in a thread after load_folder returns.
inline void load_and_wait(quorlin::MainWindow& window, const QString& folder)
{
    bool finished = false;
    const QMetaObject::Connection done
        = QObject::connect(&window, &quorlin::MainWindow::load_finished, [&finished] { finished = true; });
    window.load_folder(folder, false);
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    QObject::disconnect(done);
}

// Returns once the conflict check of the last preview pass, which runs off
// the GUI thread, has answered.
inline void wait_for_conflict_marks(quorlin::MainWindow& window)
{
    while (window.preview_conflicts->checking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Every second row confirmed when `half`, else none; without the pass a confirm runs.
inline void select_half_of_rows(quorlin::MainWindow& window, bool half)
{
    quorlin::RowBits& confirmed = window.file_rows->selection().confirmed;
    confirmed.fill(false);
    for (int row = 0; half && row < confirmed.size(); row += 2)
        confirmed.set(row, true);
}

// The process's peak memory (VmHWM) in KiB, or -1.
inline long peak_rss_kb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

struct ShownWindow {
    quorlin::QtDialogs dialogs;
    quorlin::MainWindow window {dialogs};

    ShownWindow()
    {
        window.show();
        QCoreApplication::processEvents();
    }
};

} // namespace bench
