// One keystroke into 添加(7)'s prefix (a full synchronisation and preview
// pass) against the floor of a pass: one stat per row plus one engine call
// per previewed row, for the same rows and rules; "marked" is the time
// until the conflict marks, checked off the GUI thread, are shown too. Then
// "清除规则" and "恢复" against one preview pass.
//   bench_preview [COUNT...]   default 10000 100000
#include "bench_support.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int ROUNDS = 7;

struct Keystroke {
    double pass_ms;
    double marked_ms;
};

Keystroke keystroke(quorlin::MainWindow& window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(window.add_prefix, &press);
    QCoreApplication::sendEvent(window.add_prefix, &release);
    QCoreApplication::processEvents();
    const double pass = double(timer.nsecsElapsed()) / 1e6;
    bench::wait_for_conflict_marks(window);
    return {pass, double(timer.nsecsElapsed()) / 1e6};
}

// What a pass cannot do without: ask the file system once per row and the
// engine once per previewed row.
double floor_ms(const quorlin::MainWindow& window, const QList<int>& selected)
{
    quorlin::RenameEngine engine;
    engine.rules = window.engine.rules;
    auto next = selected.cbegin();
    QElapsedTimer timer;
    timer.start();
    qsizetype total = 0;
    for (int row = 0; row < int(window.file_list.size()); ++row) {
        const QString& path = window.file_list.at(row);
        struct stat st;
        total += ::stat(QFile::encodeName(path).constData(), &st);
        while (next != selected.cend() && *next < row)
            ++next;
        if (selected.isEmpty() || (next != selected.cend() && *next == row))
            total += engine.preview_rename(path, row).size();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return total == -1 ? 0 : ms;
}

void run(quorlin::MainWindow& window, int count, const char* rule, bool half_selected)
{
    bench::select_half_of_rows(window, half_selected);
    window.update_preview();
    bench::wait_for_conflict_marks(window);
    const QList<int> selected = window.get_selected_rows();
    QList<double> passes, marks, floors;
    for (int round = 0; round < ROUNDS; ++round) {
        const Keystroke k = keystroke(window);
        passes << k.pass_ms;
        marks << k.marked_ms;
        floors << floor_ms(window, selected);
    }
    const double floor = bench::median(floors);
    const double pass = bench::median(passes);
    const double marked = bench::median(marks);
    std::printf("%-8d %-6s %-9s %10.1f %10.1f %7.2f %10.1f %7.2f\n", count, rule,
        half_selected ? "half" : "none", floor, pass, pass / floor, marked, marked / floor);
    std::fflush(stdout);
}

double timed_ms(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// "清除规则" and "恢复" with five modules filled: each sets a few dozen
// widgets, which together must cost about one pass, not one per widget.
void run_reset(quorlin::MainWindow& window, int count, double pass_ms)
{
    bench::select_half_of_rows(window, false);
    window.add_check->setChecked(true);
    window.add_prefix->setText(QStringLiteral("p_"));
    window.replace_check->setChecked(true);
    window.replace_find->setText(QStringLiteral("file"));
    window.numbering_check->setChecked(true);
    window.numbering_mode->setCurrentIndex(2);
    window.numbering_padding->setValue(4);
    window.remove_check->setChecked(true);
    window.remove_first_n->setValue(1);
    window.case_check->setChecked(true);
    window.case_mode->setCurrentIndex(1);
    const double clear = timed_ms([&] { window.clear_rules(); });
    const double restore = timed_ms([&] { window.restore_last_input(); });
    std::printf("%-8d %10.1f %10.1f %10.1f\n", count, pass_ms, clear, restore);
    std::fflush(stdout);
    window.reset_all_modules();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> counts = bench::counts_from_arguments(argc, argv);

    bench::ShownWindow shown;
    quorlin::MainWindow& window = shown.window;

    std::printf("%-8s %-6s %-9s %10s %10s %7s %10s %7s\n", "rows", "regex", "selection", "floor ms",
        "pass ms", "ratio", "marked ms", "ratio");
    for (int count : counts) {
        QTemporaryDir dir;
        bench::make_files(dir.path(), count);
        bench::load_and_wait(window, dir.path());
        window.add_check->setChecked(true);
        window.regex_check->setChecked(false);
        for (bool half : {false, true})
            run(window, count, "off", half);
        window.regex_check->setChecked(true);
        window.regex_pattern->setText(QStringLiteral("file_(\\d+)"));
        window.regex_replace->setText(QStringLiteral("f\\1"));
        for (bool half : {false, true})
            run(window, count, "on", half);
        window.reset_all_modules();
    }

    std::printf("\n%-8s %10s %10s %10s\n", "rows", "pass ms", "clear ms", "restore ms");
    for (int count : counts) {
        QTemporaryDir dir;
        bench::make_files(dir.path(), count);
        bench::load_and_wait(window, dir.path());
        const double pass = timed_ms([&] { window.update_preview(); });
        run_reset(window, count, pass);
    }
    return 0;
}
