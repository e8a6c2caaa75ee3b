#include "support/ui/folder_window.h"

using namespace Qt::StringLiterals;

namespace quorlin::test {

FolderWindow::FolderWindow(const QStringList& names)
{
    for (const QString& name : names)
        tree.file(name, name.toUtf8());
    h.w().load_folder(tree.path(), false);
    h.w().sort_files(u"name"_s);
}

int FolderWindow::row_of(const QString& name) const
{
    return int(h.window->file_list.indexOf(tree.at(name)));
}

void FolderWindow::select(const QList<int>& rows)
{
    for (const int row : rows)
        h.click(row);
    h.w().confirm_selection();
}

void FolderWindow::select(const QStringList& names)
{
    QList<int> rows;
    for (const QString& name : names)
        rows << row_of(name);
    select(rows);
}

} // namespace quorlin::test
