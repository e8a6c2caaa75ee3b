// The folder tree: the home folder, the desktop's well-known folders and the
// volumes, listed lazily on expansion.
#include "ui/main_window/main_window.h"

#include "core/base/platform.h"
#include "core/fs/file_status.h"
#include "core/fs/folder_listing.h"
#include "core/fs/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// Stands under a folder whose sub-folders are not listed yet.
const QString PLACEHOLDER = u"\x01placeholder"_s;

QTreeWidgetItem* add_folder_item(QTreeWidgetItem* parent, const QString& text, const QString& path)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setData(0, Qt::UserRole, path);
    if (has_subfolders(path)) {
        auto* placeholder = new QTreeWidgetItem(item, {QString()});
        placeholder->setData(0, Qt::UserRole, PLACEHOLDER);
    }
    return item;
}

// The desktop's well-known folders that exist, under the names the user's
// locale gave them; a folder the desktop does not set is the home folder.
QStringList user_folders()
{
    static const QStandardPaths::StandardLocation locations[] = {QStandardPaths::DesktopLocation,
        QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation, QStandardPaths::PicturesLocation,
        QStandardPaths::MoviesLocation, QStandardPaths::MusicLocation};
    const QString home = QDir::cleanPath(QDir::homePath());
    QStringList folders;
    for (const QStandardPaths::StandardLocation location : locations) {
        const QString path = QDir::cleanPath(QStandardPaths::writableLocation(location));
        if (!path.isEmpty() && path != home && !folders.contains(path) && QFileInfo(path).isDir())
            folders << path;
    }
    return folders;
}

bool is_placeholder(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::UserRole).toString() == PLACEHOLDER;
}

} // namespace

QWidget* MainWindow::create_folder_tree()
{
    folder_panel = new QWidget(this);
    folder_panel->setObjectName(u"folder_panel"_s);
    auto* layout = new QVBoxLayout(folder_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("文件夹浏览"), folder_panel);
    title->setStyleSheet(u"font-weight: bold; padding: 4px;"_s);
    layout->addWidget(title);

    folder_tree = new QTreeWidget(folder_panel);
    folder_tree->setObjectName(u"folder_tree"_s);
    folder_tree->setHeaderHidden(true);
    layout->addWidget(folder_tree);

    auto* root = new QTreeWidgetItem(folder_tree, {tr("此电脑")});
    root->setData(0, Qt::UserRole, QString());
    add_folder_item(root, tr("主文件夹"), QDir::homePath());
    for (const QString& path : user_folders())
        add_folder_item(root, path_file_name(path), path);
    for (const platform::Volume& volume : platform::mounted_volumes()) {
        const QString label = volume.label.isEmpty() ? tr("本地磁盘") : volume.label;
        add_folder_item(root, u"%1 (%2)"_s.arg(label, volume.root), volume.root);
    }
    root->setExpanded(true);

    connect(folder_tree, &QTreeWidget::itemClicked, this, &MainWindow::on_tree_item_clicked);
    connect(folder_tree, &QTreeWidget::itemExpanded, this, &MainWindow::on_tree_item_expanded);
    return folder_panel;
}

void MainWindow::on_tree_item_expanded(QTreeWidgetItem* item)
{
    const QString path = item->data(0, Qt::UserRole).toString();
    if (path.isEmpty() || path == PLACEHOLDER || item->childCount() != 1 || !is_placeholder(item->child(0)))
        return;
    delete item->takeChild(0);
    for (const QString& name : subfolder_names(path))
        add_folder_item(item, name, join_path(path, name));
}

void MainWindow::on_tree_item_clicked(QTreeWidgetItem* item, int)
{
    const QString path = item->data(0, Qt::UserRole).toString();
    if (!path.isEmpty() && path != PLACEHOLDER)
        load_folder(path);
}

void MainWindow::toggle_folder_tree()
{
    if (!folder_panel->isHidden()) {
        folder_panel->hide();
        folder_panel->setMinimumWidth(0);
        folder_panel->setMaximumWidth(0);
        show_status(tr("文件夹树已隐藏"));
    } else {
        folder_panel->show();
        folder_panel->setMinimumWidth(0);
        folder_panel->setMaximumWidth(QWIDGETSIZE_MAX);
        show_status(tr("文件夹树已显示"));
    }
}

} // namespace quorlin
