// The menu bar: every command of the program, and the two extract commands.
#include "ui/main_window/main_window.h"

#include "core/fs/paths.h"

#include "core/names/name_extract.h"
#include "ui/main_window/language_menu.h"
#include "ui/main_window/table_columns.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// One menu item. Items whose operation another area provides start disabled;
// that area enables them when it connects them.
struct Item {
    QString text;
    const char* name;
    QKeySequence shortcut = {};
    void (MainWindow::*run)() = nullptr;
    QAction* MainWindow::*member = nullptr;
    bool checkable = false;
    bool checked = false;
};

QAction* add_item(MainWindow* window, QMenu* menu, const Item& item)
{
    auto* a = menu->addAction(item.text);
    a->setObjectName(QLatin1StringView(item.name));
    a->setShortcut(item.shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setCheckable(item.checkable);
    a->setChecked(item.checked);
    if (item.member)
        window->*item.member = a;
    if (item.run)
        QObject::connect(a, &QAction::triggered, window, [window, run = item.run] { (window->*run)(); });
    else if (!item.checkable)
        a->setEnabled(false);
    return a;
}

void add_items(MainWindow* window, QMenu* menu, std::initializer_list<Item> items)
{
    for (const Item& item : items) {
        if (item.text.isEmpty())
            menu->addSeparator();
        else
            add_item(window, menu, item);
    }
}

const Item SEPARATOR {{}, nullptr};

// A second item for an operation that already has one: it runs that item and
// follows its enabled state, so the area that owns the operation connects one action.
void add_alias(QMenu* menu, const QString& text, const char* name, QAction* original)
{
    auto* a = menu->addAction(text);
    a->setObjectName(QLatin1StringView(name));
    a->setEnabled(original->isEnabled());
    QObject::connect(a, &QAction::triggered, original, &QAction::trigger);
    QObject::connect(original, &QAction::enabledChanged, a, &QAction::setEnabled);
}

} // namespace

void MainWindow::create_menu_bar()
{
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(u"文件(&F)"_s);
    add_items(this, file,
        {
            {u"打开(&O)"_s, "open_folder", QKeySequence(u"Ctrl+O"_s), &MainWindow::open_folder},
            SEPARATOR,
            {u"保存(&S)"_s, "save_config", QKeySequence(u"Ctrl+S"_s)},
            {u"另存为(&A)..."_s, "save_config_as"},
            {u"恢复(&V)"_s, "restore_config"},
            SEPARATOR,
            {u"导入重命名配对(&I)"_s, "import_rename_pairs"},
            SEPARATOR,
        });
    QAction* exit = file->addAction(u"退出(&X)"_s);
    exit->setObjectName(u"close_window"_s);
    exit->setShortcut(QKeySequence(u"Alt+F4"_s));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* actions = bar->addMenu(u"动作(&A)"_s);
    add_items(this, actions,
        {
            {u"全选(&S)"_s, "select_all_files", QKeySequence(u"Ctrl+A"_s), &MainWindow::select_all_files},
            {u"取消所有(&D)"_s, "deselect_all_files", QKeySequence(u"Ctrl+D"_s),
                &MainWindow::deselect_all_files},
            {u"反向选择"_s, "invert_selection", QKeySequence(u"Ctrl+I"_s), &MainWindow::invert_selection},
            {u"从剪贴板选择(&B)"_s, "select_from_clipboard", {}, &MainWindow::select_from_clipboard},
            SEPARATOR,
            {u"转跳到路径(&J)"_s, "goto_path", QKeySequence(u"Ctrl+J"_s), &MainWindow::goto_path},
            SEPARATOR,
            {u"刷新文件(&R)"_s, "refresh_files", QKeySequence(u"F5"_s), &MainWindow::refresh_files},
            {u"刷新目录(&T)"_s, "refresh_directory", QKeySequence(u"Ctrl+F5"_s),
                &MainWindow::refresh_directory},
            {u"显示/隐藏树状目录"_s, "toggle_tree_action", QKeySequence(u"F11"_s),
                &MainWindow::toggle_folder_tree, &MainWindow::toggle_tree_action},
            SEPARATOR,
            {u"撤消重命名(&U)"_s, "undo_rename", QKeySequence(u"Ctrl+Z"_s)},
            {u"创建撤消批处理"_s, "create_undo_batch", QKeySequence(u"Ctrl+B"_s)},
            {u"缩放(&Z)"_s, "toggle_zoom", QKeySequence(u"F8"_s), &MainWindow::toggle_zoom},
            SEPARATOR,
            {u"随机排序(&O)"_s, "random_sort", {}, &MainWindow::random_sort},
            SEPARATOR,
            {u"重置所有(&E)"_s, "clear_rules", QKeySequence(u"Ctrl+T"_s)},
            {u"重命名"_s, "execute_rename", QKeySequence(u"Ctrl+R"_s)},
            SEPARATOR,
            {u"清除导入配对(&P)"_s, "clear_import_pairs"},
            {u"调试新名称"_s, "debug_new_names"},
        });

    QMenu* options = bar->addMenu(u"选项(&O)"_s);
    add_items(this, options,
        {
            {u"总在最前(&T)"_s, "always_on_top_action", {}, &MainWindow::toggle_always_on_top,
                &MainWindow::always_on_top_action, true},
            SEPARATOR,
        });
    QMenu* config = options->addMenu(u"配置(&F)"_s);
    add_alias(config, u"保存当前配置"_s, "save_current_config", action("save_config"));
    add_items(this, config, {{u"加载配置"_s, "load_config"}});
    add_alias(config, u"重置为默认"_s, "reset_to_default", action("clear_rules"));
    options->addSeparator();
    QMenu* display = options->addMenu(u"显示(&I)"_s);
    add_items(this, display,
        {
            {u"显示隐藏文件"_s, "show_hidden_action", {}, &MainWindow::toggle_show_hidden,
                &MainWindow::show_hidden_action, true},
            {u"显示文件夹"_s, "show_folders_action", {}, &MainWindow::update_preview,
                &MainWindow::show_folders_action, true},
        });
    add_items(this, options,
        {
            {u"整行选择(&R)"_s, "row_select_action", {}, &MainWindow::toggle_row_selection,
                &MainWindow::row_select_action, true, true},
            {u"自动选择条目(&L)"_s, "auto_select_action", {}, nullptr, &MainWindow::auto_select_action, true,
                true},
        });
    QMenu* sorting = options->addMenu(u"排序"_s);
    const std::pair<QString, const char*> sorts[] = {{u"name"_s, "sort_by_name"}, {u"size"_s, "sort_by_size"},
        {u"date"_s, "sort_by_date"}, {u"type"_s, "sort_by_type"}};
    const QString sort_texts[] = {u"按名称"_s, u"按大小"_s, u"按日期"_s, u"按类型"_s};
    for (int i = 0; i < 4; ++i) {
        QAction* a = sorting->addAction(sort_texts[i]);
        a->setObjectName(QLatin1StringView(sorts[i].second));
        connect(a, &QAction::triggered, this, [this, key = sorts[i].first] { sort_files(key); });
    }
    add_items(this, options,
        {
            SEPARATOR,
            {u"覆盖目标文件(&W)"_s, "overwrite_action", {}, &MainWindow::update_preview,
                &MainWindow::overwrite_action, true},
            {u"复制到新位置(&M)"_s, "copy_to_new_action", {}, nullptr, &MainWindow::copy_to_new_action, true},
            {u"保持自动编号(&N)"_s, "keep_numbering_action", {}, nullptr, &MainWindow::keep_numbering_action,
                true},
            {u"避免重复项(&D)"_s, "avoid_duplicates_action", {}, nullptr,
                &MainWindow::avoid_duplicates_action, true, true},
            {u"用反序重命名(&V)"_s, "reverse_rename_action", {}, nullptr, &MainWindow::reverse_rename_action,
                true},
            SEPARATOR,
        });
    QMenu* ignore = options->addMenu(u"忽略..."_s);
    add_items(this, ignore,
        {
            {u"忽略扩展名"_s, "ignore_extension", {}, nullptr, nullptr, true},
            {u"忽略隐藏文件"_s, "ignore_hidden_files", {}, &MainWindow::toggle_show_hidden, nullptr, true},
        });
    QMenu* extract = options->addMenu(u"提取..."_s);
    add_items(this, extract,
        {
            {u"提取数字"_s, "extract_numbers", {}, &MainWindow::extract_numbers},
            {u"提取字母"_s, "extract_letters", {}, &MainWindow::extract_letters},
        });
    add_items(this, options, {{u"清除手动名称"_s, "clear_manual_names"}});
    add_items(this, options,
        {
            SEPARATOR,
            {u"记录日志"_s, "show_log", QKeySequence(u"Ctrl+L"_s)},
            SEPARATOR,
            {u"字符转换..."_s, "show_char_convert", QKeySequence(u"Ctrl+F6"_s)},
            SEPARATOR,
        });
    add_language_menu(options, this, dialogs, config_manager.CONFIG_DIR);

    QMenu* help = bar->addMenu(u"帮助(&H)"_s);
    add_items(this, help,
        {
            {u"内容(&C)"_s, "show_help_content", QKeySequence(u"F1"_s)},
            {u"索引(&I)"_s, "show_help_index"},
            {u"搜索(&S)"_s, "show_help_search"},
            SEPARATOR,
            {u"每日提示(&T)"_s, "show_daily_tip"},
            SEPARATOR,
            {u"检查更新(&U)"_s, "check_update"},
            SEPARATOR,
            {u"关于(&A)"_s, "show_about", {}, &MainWindow::show_about},
        });
}

// Each row whose name gives something becomes that row's manual name.
static void extract_new_names(MainWindow& window, std::optional<QString> (*extract)(const QString&))
{
    for (int row = 0; row < window.file_list.size(); ++row) {
        if (const auto name = extract(file_name_of(window.file_list.at(row))))
            window.set_manual_name(row, *name);
    }
    window.update_preview();
}

void MainWindow::extract_numbers()
{
    extract_new_names(*this, &quorlin::extract_digits);
}

void MainWindow::extract_letters()
{
    extract_new_names(*this, &quorlin::extract_letters);
}

} // namespace quorlin
