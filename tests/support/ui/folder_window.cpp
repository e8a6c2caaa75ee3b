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

} // namespace quorlin::test
