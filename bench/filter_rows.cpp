// The selection filter on a loaded table (offscreen, shown): hiding nine
// rows in ten, showing them all again, and a pass that changes nothing.
//   bench_filter [COUNT...]   default 10000 100000
#include "bench_support.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/row_filter_pass.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int ROUNDS = 3;

double filter_ms(quorlin::MainWindow& window, const QString& pattern)
{
    {
        // The pattern's own change signal would run the pass before the timer starts.
        const QSignalBlocker quiet(window.filter_pattern);
        window.filter_pattern->setText(pattern);
    }
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.apply_filter();
    // A large table is filtered in slices.
    do
        QCoreApplication::processEvents();
    while (window.filter_pass->running());
    return double(timer.nsecsElapsed()) / 1e6;
}

int hidden_rows(const QTableView* table)
{
    int hidden = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        hidden += table->isRowHidden(row) ? 1 : 0;
    return hidden;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> counts = bench::counts_from_arguments(argc, argv);

    bench::ShownWindow shown;
    quorlin::MainWindow& window = shown.window;

    std::printf("%-8s %14s %14s %14s %8s\n", "rows", "hide 90% ms", "show all ms", "no change ms", "hidden");
    for (int count : counts) {
        QTemporaryDir dir;
        bench::make_files(dir.path(), count);
        bench::load_and_wait(window, dir.path());
        QCoreApplication::processEvents();
        double hide = 1e18;
        double show = 1e18;
        double unchanged = 1e18;
        int hidden = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            // Names ending in 0 are one in ten.
            hide = std::min(hide, filter_ms(window, QStringLiteral("*0.txt")));
            hidden = hidden_rows(window.file_table);
            unchanged = std::min(unchanged, filter_ms(window, QStringLiteral("*0.txt")));
            show = std::min(show, filter_ms(window, QStringLiteral("*")));
        }
        std::printf(
            "%-8d %14.1f %14.1f %14.1f %8d\n", int(window.file_rows->size()), hide, show, unchanged, hidden);
        std::fflush(stdout);
    }
    return 0;
}
