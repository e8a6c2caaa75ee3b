// The new-name column.
#include "ui/main_window/main_window.h"

#include "core/fs/paths.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"

#include "core/batch/selection_filter.h"

#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
const QString FOLDER_PREFIX = u"📁 "_s;
}

void MainWindow::update_preview()
{
    engine.reset_counter();
    const QList<int> selected = get_selected_rows();
    QFont bold;
    bold.setBold(true);
    const QBrush selected_changed(Qt::darkBlue);
    const QBrush all_changed(Qt::blue);

    // The selection is ascending, so one cursor walks it beside the rows.
    auto next_selected = selected.cbegin();
    const int rows = file_table->rowCount();
    QList<int> previewed_rows;
    QList<RenameRequest> requests;
    previewed_rows.reserve(selected.isEmpty() ? rows : selected.size());
    requests.reserve(previewed_rows.capacity());
    for (int row = 0; row < rows; ++row) {
        const QTableWidgetItem* cell = file_table->item(row, 0);
        if (!cell)
            continue;
        const QString path = cell->data(Qt::UserRole).toString();
        if (path.isEmpty())
            continue;
        while (next_selected != selected.cend() && *next_selected < row)
            ++next_selected;
        const bool previewed
            = selected.isEmpty() || (next_selected != selected.cend() && *next_selected == row);

        const QString old_name = file_name_of(path);
        const QString name = previewed ? engine.preview_rename(path, row) : old_name;
        auto* item = new QTableWidgetItem(path_kind(path) == PathKind::Folder ? FOLDER_PREFIX + name : name);
        if (previewed && name != old_name) {
            if (selected.isEmpty()) {
                item->setForeground(all_changed);
            } else {
                item->setForeground(selected_changed);
                item->setFont(bold);
            }
        }
        file_table->setItem(row, 1, item);
        if (previewed) {
            previewed_rows.append(row);
            requests.append({path, name});
        }
    }
    preview_conflicts->check(std::move(previewed_rows), std::move(requests));
}

} // namespace quorlin
