// The window's long work off the GUI thread, each against its floor in the
// same run, with the GUI thread's longest stall (the longest time its event
// loop did not run) during each:
//  - load of a flat folder until load_finished, against readdir plus one
//    stat per entry; peak memory (VmHWM) after it;
//  - a keystroke: rows in view, then the whole column from the worker
//    threads, against one stat plus one engine call per row on one thread;
//  - renaming every row through the window (progress dialog), against a
//    rename(2) loop over the same number of files.
//   bench_background [COUNT...]   default 10000 100000
#include "bench_support.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_pass.h"
#include "ui/widgets/resetable_group_box.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace {

constexpr int ROUNDS = 3;

// Answers every question with yes.
struct YesDialogs : quorlin::QtDialogs {
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    void information(QWidget*, const QString&, const QString&) override { }
    void warning(QWidget*, const QString&, const QString&) override { }
};

// The longest gap between the ticks of a 1 ms timer on the GUI thread.
class StallWatch {
public:
    StallWatch()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed());
            clock_.restart();
        });
        clock_.start();
        timer_.start();
    }
    double longest_ms() const { return double(std::max(longest_, clock_.nsecsElapsed())) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

double ms_since(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void wait_until(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

double load_floor_ms(const QString& folder)
{
    QElapsedTimer timer;
    timer.start();
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (const dirent* e = readdir(dir)) {
        struct stat st;
        fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW);
    }
    closedir(dir);
    return ms_since(timer);
}

double preview_floor_ms(const quorlin::MainWindow& window)
{
    quorlin::RenameEngine engine;
    engine.rules = window.engine.rules;
    QElapsedTimer timer;
    timer.start();
    qsizetype total = 0;
    for (int row = 0; row < int(window.file_list.size()); ++row) {
        const QString& path = window.file_list.at(row);
        struct stat st;
        total += ::stat(QFile::encodeName(path).constData(), &st);
        total += engine.preview_rename(path, row).size();
    }
    return total == -1 ? 0 : ms_since(timer);
}

double rename_floor_ms(const QString& folder, int count)
{
    const QByteArray base = QFile::encodeName(folder);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const QByteArray from = base + "/file_" + QByteArray::number(i) + ".txt";
        const QByteArray to = base + "/moved_" + QByteArray::number(i) + ".txt";
        ::rename(from.constData(), to.constData());
    }
    const double ms = ms_since(timer);
    for (int i = 0; i < count; ++i) {
        const QByteArray from = base + "/moved_" + QByteArray::number(i) + ".txt";
        const QByteArray to = base + "/file_" + QByteArray::number(i) + ".txt";
        ::rename(from.constData(), to.constData());
    }
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> counts = bench::counts_from_arguments(argc, argv);
    YesDialogs dialogs;
    quorlin::MainWindow window(dialogs);
    window.show();
    QCoreApplication::processEvents();
    auto* pass = window.findChild<quorlin::PreviewPass*>(QStringLiteral("preview_pass"));
    std::printf("worker threads of a preview pass: %d\n\n", QThreadPool().maxThreadCount());

    for (int count : counts) {
        QTemporaryDir dir;
        bench::make_files(dir.path(), count, "x");
        QList<double> floors, loads, stalls;
        for (int round = 0; round < ROUNDS; ++round) {
            floors << load_floor_ms(dir.path());
            window.clear_file_list();
            QCoreApplication::processEvents();
            StallWatch watch;
            QElapsedTimer timer;
            timer.start();
            bench::load_and_wait(window, dir.path());
            loads << ms_since(timer);
            stalls << watch.longest_ms();
        }
        const double floor = bench::median(floors), load = bench::median(loads);
        std::printf("load     %8d: floor %8.1f ms, window %8.1f ms (%.2fx), longest stall %6.1f ms, "
                    "VmHWM %.0f MB\n",
            count, floor, load, load / floor, bench::median(stalls), double(bench::peak_rss_kb()) / 1024.0);

        window.replace_check->setChecked(true);
        window.replace_find->setText(QStringLiteral("file"));
        wait_until([&] { return !pass->running(); });
        QList<double> visible, whole, pfloors, pstalls;
        for (int round = 0; round < ROUNDS; ++round) {
            StallWatch watch;
            QElapsedTimer timer;
            timer.start();
            window.replace_with->setText(QStringLiteral("r%1_").arg(round));
            QCoreApplication::processEvents();
            visible << ms_since(timer);
            wait_until([&] { return !pass->running(); });
            whole << ms_since(timer);
            pstalls << watch.longest_ms();
            pfloors << preview_floor_ms(window);
        }
        const double pfloor = bench::median(pfloors), pwhole = bench::median(whole);
        std::printf("keystroke %7d: rows in view %6.1f ms, whole column %8.1f ms, one-thread floor %8.1f ms "
                    "(%.2fx), longest stall %6.1f ms\n",
            count, bench::median(visible), pwhole, pfloor, pwhole / pfloor, bench::median(pstalls));
        window.replace_check->setChecked(false);

        const double rfloor = rename_floor_ms(dir.path(), count);
        window.select_all_files();
        window.replace_check->setChecked(true);
        window.replace_find->setText(QStringLiteral("file_"));
        window.replace_with->setText(QStringLiteral("moved_"));
        wait_until([&] { return !pass->running(); });
        StallWatch watch;
        QElapsedTimer timer;
        timer.start();
        window.execute_rename();
        const double rename = ms_since(timer);
        std::printf("rename   %8d: window %8.1f ms, rename(2) loop %8.1f ms (%.2fx), longest stall %6.1f ms, "
                    "%lld renamed\n\n",
            count, rename, rfloor, rename / rfloor, watch.longest_ms(),
            qlonglong(QDir(dir.path()).entryList({QStringLiteral("moved_*")}, QDir::Files).size()));
        window.replace_check->setChecked(false);
        window.clear_file_list();
        std::fflush(stdout);
    }
    return 0;
}
