#pragma once

#include "support/ui/scripted_dialogs.h"
#include "ui/main_window/main_window.h"

#include <QBrush>
#include <QFont>
#include <QModelIndex>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace quorlin::test {

// Points HOME at a fresh folder and puts QStandardPaths in test mode, so a
// window under test never touches the real home folder. Call once per test program.
void use_temporary_home();
// Points QUORLIN_LOG_DIR at a fresh folder, so renames under test never write
// to the real logs. Call once per test program.
void use_temporary_logs();

// The confirmed rows become exactly `rows` and nothing is clicked, as if
// set by hand: no redraw and no pass. Rows beyond the table are ignored.
void select_rows(MainWindow& window, const QList<int>& rows);
// The rows clicked and not yet confirmed, ascending.
QList<int> clicked_rows(const MainWindow& window);

// One cell of the file table, read through its model.
struct TableCellView {
    QModelIndex index;
    QString text() const { return index.data().toString(); }
    QString toolTip() const { return index.data(Qt::ToolTipRole).toString(); }
    // A colour, brush or font the cell does not set reads as a plain one.
    QBrush foreground() const { return index.data(Qt::ForegroundRole).value<QBrush>(); }
    QBrush background() const { return index.data(Qt::BackgroundRole).value<QBrush>(); }
    QFont font() const { return index.data(Qt::FontRole).value<QFont>(); }
};

// A window with scripted dialogs, shown on the offscreen platform.
struct WindowHarness {
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    WindowHarness();
    ~WindowHarness();

    MainWindow& w() { return *window; }
    // The table as its model gives it.
    int rows() const;
    QVariant data(int row, int column, int role) const;
    QString cell(int row, int column) const;
    TableCellView item(int row, int column) const;
    // Where the cell is drawn in the table's viewport.
    QRect cell_rect(int row, int column) const;
    // One column's texts, top to bottom.
    QStringList column(int column) const;
    // The full paths carried by column 0, top to bottom.
    QStringList row_paths() const;
    // Whether the new-name cell of `row` is painted with its change marked,
    // unlike a plain cell of the same text.
    bool marks_change(int row) const;
    // The background of a cell as "r,g,b", or empty without one.
    QString background(int row, int column) const;
    QString status() const;
    // Clicks a cell as the user does.
    void click(int row, int column = 0);
    // Drags the paths onto the window and drops them there, in this order;
    // false when the window refused the drag.
    bool drop(const QStringList& paths);
    // Waits until the folder-size worker of the last load has finished.
    bool wait_for_folder_sizes(int timeout_ms = 10000);
    // Runs the start's recovery of interrupted batches to its end.
    bool recover_interrupted_batches(int timeout_ms = 10000);
};

// Runs this test program again as an unprivileged user (when running as
// root), with only `test_function`; returns its exit code and output.
struct UnprivilegedRun {
    bool needed = false; // false: already unprivileged, run the test in place
    int exit_code = -1;
    QByteArray output;
};
UnprivilegedRun run_unprivileged(const char* test_function);

} // namespace quorlin::test
