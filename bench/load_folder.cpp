// Loading a flat folder into the window (offscreen, plain mode, shown)
// against the floor: readdir plus one stat per entry.
//   bench_load_folder [COUNT...]   default 10000 100000
#include "bench_support.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ROUNDS = 5;

// What no lister can beat: read the folder once, stat every entry.
double floor_ms(const QString& folder, long& entries)
{
    QElapsedTimer timer;
    timer.start();
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    entries = 0;
    while (const dirent* e = readdir(dir)) {
        struct stat st;
        if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            ++entries;
    }
    closedir(dir);
    return double(timer.nsecsElapsed()) / 1e6;
}

double window_ms(quorlin::MainWindow& window, const QString& folder)
{
    window.clear_file_list();
    QCoreApplication::processEvents();
    // The time runs until the load has finished.
    QElapsedTimer timer;
    timer.start();
    bench::load_and_wait(window, folder);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> counts = bench::counts_from_arguments(argc, argv);

    bench::ShownWindow shown;
    quorlin::MainWindow& window = shown.window;

    std::printf("%-8s %12s %12s %8s %8s\n", "entries", "floor ms", "window ms", "ratio", "rows");
    for (int count : counts) {
        QTemporaryDir dir;
        bench::make_files(dir.path(), count, "x");
        double best_floor = 1e18;
        double best_window = 1e18;
        long entries = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            best_floor = std::min(best_floor, floor_ms(dir.path(), entries));
            best_window = std::min(best_window, window_ms(window, dir.path()));
        }
        std::printf("%-8d %12.1f %12.1f %8.2f %8d\n", count, best_floor, best_window,
            best_window / best_floor, int(window.file_rows->size()));
        std::fflush(stdout);
    }
    std::printf(
        "peak memory (VmHWM) with the last table loaded: %.1f MB\n", double(bench::peak_rss_kb()) / 1024.0);

    // The selection repaints every row's background: what a click costs on the last table.
    const auto time_ms = [](auto&& run) {
        QElapsedTimer timer;
        timer.start();
        run();
        QCoreApplication::processEvents();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    const double click = time_ms([&] { window.on_file_cell_clicked(1, 0); });
    const double confirm = time_ms([&] { window.confirm_selection(); });
    std::printf(
        "with %d rows: click %.1f ms, confirm %.1f ms\n", int(window.file_rows->size()), click, confirm);

    // Select-all against the preview pass it ends with (every row selected),
    // alternating, best of five each.
    double select_all = 1e18;
    double pass = 1e18;
    for (int round = 0; round < ROUNDS; ++round) {
        window.deselect_all_files();
        select_all = std::min(select_all, time_ms([&] { window.select_all_files(); }));
        pass = std::min(pass, time_ms([&] { window.update_preview(); }));
    }
    std::printf("select all %.1f ms, one preview pass of every row selected %.1f ms, ratio %.2f\n",
        select_all, pass, select_all / pass);
    return 0;
}
