// The menu bar: every command of the program, and the two extract commands.
#include "ui/main_window/main_window.h"

#include "core/fs/paths.h"

#include "core/names/name_extract.h"
#include "ui/main_window/language_menu.h"
#include "ui/main_window/table_columns.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// A menu text in the interface language.
QString shown(const char* text)
{
    return QCoreApplication::translate("Menus", text);
}

// One menu item. Items whose operation another area provides start disabled;
// that area enables them when it connects them.
struct Item {
    const char* text; // marked for translation; null for a separator
    const char* name;
    QKeySequence shortcut = {};
    void (MainWindow::*run)() = nullptr;
    QAction* MainWindow::*member = nullptr;
    bool checkable = false;
    bool checked = false;
};

QAction* add_item(MainWindow* window, QMenu* menu, const Item& item)
{
    auto* a = menu->addAction(shown(item.text));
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
        if (!item.text)
            menu->addSeparator();
        else
            add_item(window, menu, item);
    }
}

const Item SEPARATOR {nullptr, nullptr};

// A second item for an operation that already has one: it runs that item and
// follows its enabled state, so the area that owns the operation connects one action.
void add_alias(QMenu* menu, const char* text, const char* name, QAction* original)
{
    auto* a = menu->addAction(shown(text));
    a->setObjectName(QLatin1StringView(name));
    a->setEnabled(original->isEnabled());
    QObject::connect(a, &QAction::triggered, original, &QAction::trigger);
    QObject::connect(original, &QAction::enabledChanged, a, &QAction::setEnabled);
}

} // namespace

void MainWindow::create_menu_bar()
{
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "文件(&F)")));
    add_items(this, file,
        {
            {QT_TRANSLATE_NOOP("Menus", "打开(&O)"), "open_folder", QKeySequence(u"Ctrl+O"_s),
                &MainWindow::open_folder},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "保存(&S)"), "save_config", QKeySequence(u"Ctrl+S"_s)},
            {QT_TRANSLATE_NOOP("Menus", "另存为(&A)..."), "save_config_as"},
            {QT_TRANSLATE_NOOP("Menus", "恢复(&V)"), "restore_config"},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "导入重命名配对(&I)"), "import_rename_pairs"},
            SEPARATOR,
        });
    QAction* exit = file->addAction(shown(QT_TRANSLATE_NOOP("Menus", "退出(&X)")));
    exit->setObjectName(u"close_window"_s);
    exit->setShortcut(QKeySequence(u"Alt+F4"_s));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* actions = bar->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "动作(&A)")));
    add_items(this, actions,
        {
            {QT_TRANSLATE_NOOP("Menus", "全选(&S)"), "select_all_files", QKeySequence(u"Ctrl+A"_s),
                &MainWindow::select_all_files},
            {QT_TRANSLATE_NOOP("Menus", "取消所有(&D)"), "deselect_all_files", QKeySequence(u"Ctrl+D"_s),
                &MainWindow::deselect_all_files},
            {QT_TRANSLATE_NOOP("Menus", "反向选择"), "invert_selection", QKeySequence(u"Ctrl+I"_s),
                &MainWindow::invert_selection},
            {QT_TRANSLATE_NOOP("Menus", "从剪贴板选择(&B)"), "select_from_clipboard", {},
                &MainWindow::select_from_clipboard},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "转跳到路径(&J)"), "goto_path", QKeySequence(u"Ctrl+J"_s),
                &MainWindow::goto_path},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "刷新文件(&R)"), "refresh_files", QKeySequence(u"F5"_s),
                &MainWindow::refresh_files},
            {QT_TRANSLATE_NOOP("Menus", "刷新目录(&T)"), "refresh_directory", QKeySequence(u"Ctrl+F5"_s),
                &MainWindow::refresh_directory},
            {QT_TRANSLATE_NOOP("Menus", "显示/隐藏树状目录"), "toggle_tree_action", QKeySequence(u"F11"_s),
                &MainWindow::toggle_folder_tree, &MainWindow::toggle_tree_action},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "撤消重命名(&U)"), "undo_rename", QKeySequence(u"Ctrl+Z"_s)},
            {QT_TRANSLATE_NOOP("Menus", "创建撤消批处理"), "create_undo_batch", QKeySequence(u"Ctrl+B"_s)},
            {QT_TRANSLATE_NOOP("Menus", "缩放(&Z)"), "toggle_zoom", QKeySequence(u"F8"_s),
                &MainWindow::toggle_zoom},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "随机排序(&O)"), "random_sort", {}, &MainWindow::random_sort},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "重置所有(&E)"), "clear_rules", QKeySequence(u"Ctrl+T"_s)},
            {QT_TRANSLATE_NOOP("Menus", "重命名"), "execute_rename", QKeySequence(u"Ctrl+R"_s)},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "清除导入配对(&P)"), "clear_import_pairs"},
            {QT_TRANSLATE_NOOP("Menus", "调试新名称"), "debug_new_names"},
        });

    QMenu* options = bar->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "选项(&O)")));
    add_items(this, options,
        {
            {QT_TRANSLATE_NOOP("Menus", "总在最前(&T)"), "always_on_top_action", {},
                &MainWindow::toggle_always_on_top, &MainWindow::always_on_top_action, true},
            SEPARATOR,
        });
    QMenu* config = options->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "配置(&F)")));
    add_alias(
        config, QT_TRANSLATE_NOOP("Menus", "保存当前配置"), "save_current_config", action("save_config"));
    add_items(this, config, {{QT_TRANSLATE_NOOP("Menus", "加载配置"), "load_config"}});
    add_alias(config, QT_TRANSLATE_NOOP("Menus", "重置为默认"), "reset_to_default", action("clear_rules"));
    options->addSeparator();
    QMenu* display = options->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "显示(&I)")));
    add_items(this, display,
        {
            {QT_TRANSLATE_NOOP("Menus", "显示隐藏文件"), "show_hidden_action", {},
                &MainWindow::toggle_show_hidden, &MainWindow::show_hidden_action, true},
            {QT_TRANSLATE_NOOP("Menus", "显示文件夹"), "show_folders_action", {}, &MainWindow::update_preview,
                &MainWindow::show_folders_action, true},
        });
    add_items(this, options,
        {
            {QT_TRANSLATE_NOOP("Menus", "整行选择(&R)"), "row_select_action", {},
                &MainWindow::toggle_row_selection, &MainWindow::row_select_action, true, true},
            {QT_TRANSLATE_NOOP("Menus", "自动选择条目(&L)"), "auto_select_action", {}, nullptr,
                &MainWindow::auto_select_action, true, true},
        });
    QMenu* sorting = options->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "排序")));
    const std::pair<QString, const char*> sorts[] = {{u"name"_s, "sort_by_name"}, {u"size"_s, "sort_by_size"},
        {u"date"_s, "sort_by_date"}, {u"type"_s, "sort_by_type"}};
    const char* const sort_texts[]
        = {QT_TRANSLATE_NOOP("Menus", "按名称"), QT_TRANSLATE_NOOP("Menus", "按大小"),
            QT_TRANSLATE_NOOP("Menus", "按日期"), QT_TRANSLATE_NOOP("Menus", "按类型")};
    for (int i = 0; i < 4; ++i) {
        QAction* a = sorting->addAction(shown(sort_texts[i]));
        a->setObjectName(QLatin1StringView(sorts[i].second));
        connect(a, &QAction::triggered, this, [this, key = sorts[i].first] { sort_files(key); });
    }
    add_items(this, options,
        {
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "覆盖目标文件(&W)"), "overwrite_action", {},
                &MainWindow::update_preview, &MainWindow::overwrite_action, true},
            {QT_TRANSLATE_NOOP("Menus", "复制到新位置(&M)"), "copy_to_new_action", {}, nullptr,
                &MainWindow::copy_to_new_action, true},
            {QT_TRANSLATE_NOOP("Menus", "保持自动编号(&N)"), "keep_numbering_action", {}, nullptr,
                &MainWindow::keep_numbering_action, true},
            {QT_TRANSLATE_NOOP("Menus", "避免重复项(&D)"), "avoid_duplicates_action", {}, nullptr,
                &MainWindow::avoid_duplicates_action, true, true},
            {QT_TRANSLATE_NOOP("Menus", "用反序重命名(&V)"), "reverse_rename_action", {}, nullptr,
                &MainWindow::reverse_rename_action, true},
            SEPARATOR,
        });
    QMenu* ignore = options->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "忽略...")));
    add_items(this, ignore,
        {
            {QT_TRANSLATE_NOOP("Menus", "忽略扩展名"), "ignore_extension", {}, nullptr, nullptr, true},
            {QT_TRANSLATE_NOOP("Menus", "忽略隐藏文件"), "ignore_hidden_files", {},
                &MainWindow::toggle_show_hidden, nullptr, true},
        });
    QMenu* extract = options->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "提取...")));
    add_items(this, extract,
        {
            {QT_TRANSLATE_NOOP("Menus", "提取数字"), "extract_numbers", {}, &MainWindow::extract_numbers},
            {QT_TRANSLATE_NOOP("Menus", "提取字母"), "extract_letters", {}, &MainWindow::extract_letters},
        });
    add_items(this, options, {{QT_TRANSLATE_NOOP("Menus", "清除手动名称"), "clear_manual_names"}});
    add_items(this, options,
        {
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "记录日志"), "show_log", QKeySequence(u"Ctrl+L"_s)},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "字符转换..."), "show_char_convert", QKeySequence(u"Ctrl+F6"_s)},
            SEPARATOR,
        });
    add_language_menu(options, this, dialogs, config_manager.CONFIG_DIR);

    QMenu* help = bar->addMenu(shown(QT_TRANSLATE_NOOP("Menus", "帮助(&H)")));
    add_items(this, help,
        {
            {QT_TRANSLATE_NOOP("Menus", "内容(&C)"), "show_help_content", QKeySequence(u"F1"_s)},
            {QT_TRANSLATE_NOOP("Menus", "索引(&I)"), "show_help_index"},
            {QT_TRANSLATE_NOOP("Menus", "搜索(&S)"), "show_help_search"},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "每日提示(&T)"), "show_daily_tip"},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "检查更新(&U)"), "check_update"},
            SEPARATOR,
            {QT_TRANSLATE_NOOP("Menus", "关于(&A)"), "show_about", {}, &MainWindow::show_about},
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
