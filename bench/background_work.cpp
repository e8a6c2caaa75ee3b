// The window's long work off the GUI thread, each against its floor in the
// same run, with the GUI thread's longest stall (the longest time its event
// loop did not run) during each:
//  - load of a flat folder until load_finished, against readdir plus one
//    stat per entry; peak memory (VmHWM) after it;
//  - a keystroke: rows in view (until their names have changed), then the
//    whole column from the worker threads, against one stat plus one engine
//    call per previewed row on one thread divided by the cores used (the
//    pass's threads, and the process's CPU time over the wall time of the
//    whole column); once without a selection, once with every second row
//    selected; the conflict check's time after the whole column, until its
//    marks are shown; peak memory after them;
//  - with numbering per folder: a keystroke and select-all;
//  - a rule giving every row the same name: until its conflict marks are
//    shown, and until they are cleared again;
//  - a click, a confirm and select-all until their passes have ended, and
//    select-all against one pass over every row;
//  - a header click sorting by name, against sorting the paths alone, and
//    a shuffle; how long closing waits for a sort stopped at any moment;
//  - the selection filter hiding most rows and showing them again, and
//    when the table first shows the filtered rows;
//  - renaming one folder row (a batch small enough for the GUI thread);
//  - renaming every row through the window (progress dialog), against a
//    rename(2) loop over the same number of files;
//  - saving the undo script of that batch through the window, against
//    writing the same script's text in one go through a save file.
//   bench_background [--keystrokes] [COUNT...]   default 10000 100000
//   (--keystrokes: the load and the keystrokes only)
#include "bench_support.h"
#include "core/batch/undo_script.h"
#include "core/fs/file_sort.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_pass.h"
#include "ui/main_window/row_filter_pass.h"
#include "ui/main_window/row_sorter.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr int ROUNDS = 3;

// Answers every question with yes and saves where `save_path` says.
struct YesDialogs : quorlin::QtDialogs {
    QString save_path;
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    QString save_file(QWidget*, const QString&, const QString&, const QString&) override { return save_path; }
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

// When a widget was first painted since the watch began, in ms; -1: not yet.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget)
        : widget_(widget)
    {
        clock_.start();
        widget_->installEventFilter(this);
    }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    double first_ms() const { return first_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && first_ < 0)
            first_ = double(clock_.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    QWidget* widget_;
    QElapsedTimer clock_;
    double first_ = -1;
};

double ms_since(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The process's CPU time so far, all threads.
double cpu_ms()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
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

// One stat and one engine call per previewed row (every row without a selection).
double preview_floor_ms(const quorlin::MainWindow& window)
{
    quorlin::RenameEngine engine;
    engine.rules = window.engine.rules;
    const QList<int> selected = window.get_selected_rows();
    QList<int> rows = selected;
    if (rows.isEmpty()) {
        for (int row = 0; row < int(window.file_list.size()); ++row)
            rows.append(row);
    }
    QElapsedTimer timer;
    timer.start();
    qsizetype total = 0;
    for (const int row : std::as_const(rows)) {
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

// What one action cost the GUI thread: until it returned, until its work
// (a pass on the worker threads) had ended, and the longest stall meanwhile.
struct Cost {
    double returned = 0;
    double ended = 0;
    double stall = 0;
};

Cost cost_of(const std::function<void()>& act, const std::function<bool()>& ended)
{
    StallWatch watch;
    QElapsedTimer timer;
    timer.start();
    act();
    Cost cost;
    cost.returned = ms_since(timer);
    QCoreApplication::processEvents();
    wait_until(ended);
    cost.ended = ms_since(timer);
    cost.stall = watch.longest_ms();
    return cost;
}

// The medians of several costs.
Cost median_cost(const QList<Cost>& costs)
{
    QList<double> returned, ended, stalls;
    for (const Cost& c : costs) {
        returned << c.returned;
        ended << c.ended;
        stalls << c.stall;
    }
    return {bench::median(returned), bench::median(ended), bench::median(stalls)};
}

void print_cost(const char* what, int count, const Cost& cost)
{
    std::printf("%-10s %8d: returned %8.1f ms, work ended %8.1f ms, longest stall %6.1f ms\n", what, count,
        cost.returned, cost.ended, cost.stall);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool keystrokes_only = argc > 1 && QByteArray(argv[1]) == "--keystrokes";
    if (keystrokes_only) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    const QList<int> counts = bench::counts_from_arguments(argc, argv);
    YesDialogs dialogs;
    quorlin::MainWindow window(dialogs);
    window.show();
    QCoreApplication::processEvents();
    auto* pass = window.findChild<quorlin::PreviewPass*>(QStringLiteral("preview_pass"));
    const auto pass_ended = [&] { return !pass->running(); };
    const int threads = QThreadPool().maxThreadCount();
    std::printf("worker threads of a preview pass: %d\n\n", threads);

    for (int count : counts) {
        QTemporaryDir dir;
        bench::make_files(dir.path(), count, "x");
        // The one folder row, renamed alone by a small batch.
        QDir(dir.path()).mkdir(QStringLiteral("folder_0"));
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
        std::printf("load       %8d: floor %8.1f ms, window %8.1f ms (%.2fx), longest stall %6.1f ms, "
                    "VmHWM %.0f MB\n",
            count, floor, load, load / floor, bench::median(stalls), double(bench::peak_rss_kb()) / 1024.0);

        // Keystrokes without a selection, then with every second row selected.
        window.replace_check->setChecked(true);
        window.replace_find->setText(QStringLiteral("file"));
        wait_until(pass_ended);
        for (const bool half : {false, true}) {
            if (half) {
                bench::select_half_of_rows(window, true);
                window.update_preview();
                wait_until(pass_ended);
            }
            QList<double> visible, whole, pfloors, pstalls, cores, checks;
            for (int round = 0; round < ROUNDS; ++round) {
                StallWatch watch;
                const double cpu_before = cpu_ms();
                QElapsedTimer timer;
                timer.start();
                // The rows in view are updated when the new-name column first changes.
                double shown = -1;
                const QMetaObject::Connection first_change = QObject::connect(window.file_rows,
                    &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
                        if (shown < 0 && from.column() <= 1 && to.column() >= 1)
                            shown = ms_since(timer);
                    });
                window.replace_with->setText(QStringLiteral("r%1%2_").arg(round).arg(half));
                QCoreApplication::processEvents();
                QObject::disconnect(first_change);
                visible << shown;
                wait_until(pass_ended);
                whole << ms_since(timer);
                cores << (cpu_ms() - cpu_before) / whole.last();
                pstalls << watch.longest_ms();
                QElapsedTimer check_timer;
                check_timer.start();
                bench::wait_for_conflict_marks(window);
                checks << ms_since(check_timer);
                pfloors << preview_floor_ms(window);
            }
            const double pfloor = bench::median(pfloors), pwhole = bench::median(whole);
            const double used = bench::median(cores);
            std::printf("keystroke  %8d%s: rows in view %6.1f ms, whole column %8.1f ms, one-thread floor "
                        "%8.1f ms (%.2fx), longest stall %6.1f ms\n"
                        "           %8s whole column / (floor / %d threads) %.2fx, / (floor / %.1f cores "
                        "used) %.2fx\n"
                        "           %8s conflict marks shown %8.1f ms after the whole column\n",
                count, half ? " half selected" : "", bench::median(visible), pwhole, pfloor, pwhole / pfloor,
                bench::median(pstalls), "", threads, pwhole / (pfloor / threads), used,
                pwhole / (pfloor / used), "", bench::median(checks));
        }
        std::printf("memory     %8d: VmHWM after the keystrokes %.0f MB\n", count,
            double(bench::peak_rss_kb()) / 1024.0);
        window.replace_check->setChecked(false);
        window.deselect_all_files();
        wait_until(pass_ended);
        if (keystrokes_only) {
            std::printf("\n");
            std::fflush(stdout);
            window.clear_file_list();
            continue;
        }

        // With numbering per folder: a keystroke (the rows and what is
        // numbered unchanged) and select-all (all rows numbered anew).
        window.numbering_check->setChecked(true);
        window.numbering_folder->setChecked(true);
        window.replace_check->setChecked(true);
        wait_until(pass_ended);
        QList<Cost> folder_keys, folder_selects;
        for (int round = 0; round < ROUNDS; ++round) {
            window.deselect_all_files();
            wait_until(pass_ended);
            folder_keys << cost_of(
                [&] { window.replace_with->setText(QStringLiteral("n%1_").arg(round)); }, pass_ended);
            folder_selects << cost_of([&] { window.select_all_files(); }, pass_ended);
        }
        print_cost("folder key", count, median_cost(folder_keys));
        print_cost("folder all", count, median_cost(folder_selects));
        window.numbering_check->setChecked(false);
        window.numbering_folder->setChecked(false);
        window.replace_check->setChecked(false);
        window.deselect_all_files();
        wait_until(pass_ended);

        // Every row given the same name: until the marks are shown, and
        // until they are gone again.
        const auto marks_shown = [&] { return pass_ended() && !window.preview_conflicts->checking(); };
        qsizetype marks = 0;
        const QMetaObject::Connection counted = QObject::connect(window.preview_conflicts,
            &quorlin::PreviewConflicts::marked, [&](qsizetype n) { marks = std::max(marks, n); });
        window.regex_pattern->setText(QStringLiteral(".*"));
        window.regex_replace->setText(QStringLiteral("same"));
        QList<Cost> marked, unmarked;
        for (int round = 0; round < ROUNDS; ++round) {
            marked << cost_of([&] { window.regex_check->setChecked(true); }, marks_shown);
            unmarked << cost_of([&] { window.regex_check->setChecked(false); }, marks_shown);
        }
        QObject::disconnect(counted);
        print_cost("marked", count, median_cost(marked));
        print_cost("unmarked", count, median_cost(unmarked));
        std::printf("marks      %8d: %lld rows marked\n", count, qlonglong(marks));

        // Click, confirm and select-all, each until its pass has ended; a
        // pass over every row beside select-all.
        QList<Cost> clicks, confirms, selects, passes;
        for (int round = 0; round < ROUNDS; ++round) {
            window.deselect_all_files();
            wait_until(pass_ended);
            clicks << cost_of([&] { window.on_file_cell_clicked(count / 2, 0); }, pass_ended);
            confirms << cost_of([&] { window.confirm_selection(); }, pass_ended);
            selects << cost_of([&] { window.select_all_files(); }, pass_ended);
            passes << cost_of([&] { window.update_preview(); }, pass_ended);
        }
        const Cost select = median_cost(selects), every = median_cost(passes);
        print_cost("click", count, median_cost(clicks));
        print_cost("confirm", count, median_cost(confirms));
        print_cost("select-all", count, select);
        print_cost("pass", count, every);
        std::printf("select-all %8d: %.2fx a pass over every row selected (until ended)\n", count,
            select.ended / every.ended);
        window.deselect_all_files();
        wait_until(pass_ended);

        // A header click sorting by name, each time the other way, and a
        // shuffle (which moves every row far), until their rows and pass are
        // shown; the sort against sorting the paths alone. Apart, the longest
        // stall until the rows change (sorting and copying them in slices).
        const auto sort_ended = [&] { return !window.row_sorter->running() && pass_ended(); };
        std::optional<StallWatch> until_shown;
        double shown_stall = 0;
        const QMetaObject::Connection shown = QObject::connect(window.file_rows,
            &QAbstractItemModel::modelAboutToBeReset, [&] { shown_stall = until_shown->longest_ms(); });
        const auto sorted_by = [&](const std::function<void()>& sort, QList<double>& stalls) {
            until_shown.emplace();
            const Cost cost = cost_of(sort, sort_ended);
            stalls << shown_stall;
            return cost;
        };
        QList<Cost> sorts, shuffles;
        QList<double> sort_floors, sort_stalls, shuffle_stalls;
        for (int round = 0; round < ROUNDS; ++round) {
            QElapsedTimer floor_timer;
            floor_timer.start();
            const quorlin::SortOutcome order
                = quorlin::sort_order(window.file_list, quorlin::SortKey::Name, true);
            sort_floors << (order.order.isEmpty() ? 0 : ms_since(floor_timer));
            sorts << sorted_by([&] { window.on_header_clicked(quorlin::COLUMN_NAME); }, sort_stalls);
            shuffles << sorted_by([&] { window.random_sort(); }, shuffle_stalls);
        }
        QObject::disconnect(shown);
        const Cost sort = median_cost(sorts);
        print_cost("sort", count, sort);
        print_cost("shuffle", count, median_cost(shuffles));
        std::printf("sort       %8d: %.2fx sorting the paths alone (%.1f ms); until the rows change, longest "
                    "stall %.1f ms (shuffle %.1f ms)\n",
            count, sort.ended / bench::median(sort_floors), bench::median(sort_floors),
            bench::median(sort_stalls), bench::median(shuffle_stalls));

        // Closing during a sort: a sorter of its own, stopped at moments
        // spread over its run, the longest wait for its thread (the last
        // sort's conflict check ended first: it would slow the sort down).
        bench::wait_for_conflict_marks(window);
        const double sort_ms = sort.ended;
        double close_wait = 0;
        for (int step = 1; step <= 8; ++step) {
            auto* sorter = new quorlin::RowSorter(*window.file_rows);
            sorter->start(window.file_list, {}, {quorlin::SortKey::Name, true}, {}, 0);
            QThread::usleep(static_cast<unsigned long>(sort_ms * 1000 * step / 9));
            QElapsedTimer close_timer;
            close_timer.start();
            delete sorter;
            close_wait = std::max(close_wait, ms_since(close_timer));
        }
        std::printf(
            "close      %8d: closing during a sort waits at most %.1f ms (8 moments)\n", count, close_wait);

        // The filter hides all but a tenth of the rows, then shows them all
        // again; when the table first shows the rows it filtered.
        QList<Cost> hides, shows;
        QList<double> hide_pictures, show_pictures;
        const auto filter_ended = [&] { return !window.filter_pass->running(); };
        const auto filtered = [&](const QString& pattern, QList<double>& pictures) {
            const PaintWatch painted(window.file_table->viewport());
            const Cost cost = cost_of([&] { window.filter_pattern->setText(pattern); }, filter_ended);
            QCoreApplication::processEvents();
            pictures << painted.first_ms();
            return cost;
        };
        for (int round = 0; round < ROUNDS; ++round) {
            hides << filtered(QStringLiteral("*5.txt"), hide_pictures);
            shows << filtered(QStringLiteral("*"), show_pictures);
        }
        print_cost("filter", count, median_cost(hides));
        print_cost("unfilter", count, median_cost(shows));
        std::printf(
            "filter     %8d: first picture of the filtered rows after %.1f ms (showing all: %.1f ms)\n",
            count, bench::median(hide_pictures), bench::median(show_pictures));
        window.filter_pattern->clear();

        // One folder row renamed: a batch small enough for the GUI thread,
        // the other rows' paths followed through it.
        QList<Cost> folder_renames;
        for (int round = 0; round < ROUNDS; ++round) {
            window.deselect_all_files();
            int folder_row = 0;
            while (folder_row < count && !window.file_rows->at(folder_row).is_folder)
                ++folder_row;
            window.file_rows->selection().confirmed.set(folder_row, true);
            window.add_check->setChecked(true);
            window.add_suffix->setText(QStringLiteral("_r"));
            wait_until(pass_ended);
            folder_renames << cost_of([&] { window.execute_rename(); }, pass_ended);
        }
        print_cost("folder ren", count, median_cost(folder_renames));
        window.deselect_all_files();
        wait_until(pass_ended);

        const double rfloor = rename_floor_ms(dir.path(), count);
        window.select_all_files();
        window.replace_check->setChecked(true);
        window.replace_find->setText(QStringLiteral("file_"));
        window.replace_with->setText(QStringLiteral("moved_"));
        wait_until(pass_ended);
        StallWatch watch;
        QElapsedTimer timer;
        timer.start();
        window.execute_rename();
        const double rename = ms_since(timer);
        // The stall counts the preview pass that follows the batch as well.
        wait_until([&] { return !pass->running(); });
        const double stall = watch.longest_ms();
        std::printf(
            "rename     %8d: window %8.1f ms, rename(2) loop %8.1f ms (%.2fx), longest stall %6.1f ms, "
            "%lld renamed\n",
            count, rename, rfloor, rename / rfloor, stall,
            qlonglong(QDir(dir.path()).entryList({QStringLiteral("moved_*")}, QDir::Files).size()));

        QList<quorlin::RenameBatch> history;
        for (const quorlin::UndoableBatch& batch : window.rename_history)
            history.append(batch.steps);
        dialogs.save_path = dir.filePath(QStringLiteral("undo_rename.sh"));
        QList<double> sfloors, saves, sstalls;
        for (int round = 0; round < ROUNDS; ++round) {
            QElapsedTimer floor_timer;
            floor_timer.start();
            QSaveFile floor_file(dir.filePath(QStringLiteral("floor.sh")));
            floor_file.open(QIODevice::WriteOnly);
            floor_file.write(quorlin::native_undo_script().write(history));
            floor_file.commit();
            sfloors << ms_since(floor_timer);
            StallWatch script_watch;
            QElapsedTimer save_timer;
            save_timer.start();
            window.create_undo_batch();
            saves << ms_since(save_timer);
            sstalls << script_watch.longest_ms();
        }
        const double sfloor = bench::median(sfloors), save = bench::median(saves);
        std::printf(
            "script     %8d: window %8.1f ms, written at once %8.1f ms (%.2fx), longest stall %6.1f ms\n\n",
            count, save, sfloor, save / sfloor, bench::median(sstalls));
        window.replace_check->setChecked(false);
        window.clear_file_list();
        std::fflush(stdout);
    }
    return 0;
}
