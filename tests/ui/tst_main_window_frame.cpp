#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/folder_size_worker.h"
#include "ui/widgets/module_help_popup.h"
#include "ui/widgets/resetable_group_box.h"
#include "ui/widgets/resource_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

QTreeWidgetItem* child_named(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    }
    return nullptr;
}

QStringList child_texts(QTreeWidgetItem* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts << parent->child(i)->text(0);
    return texts;
}

} // namespace

class TestMainWindowFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void status_bar_and_title();
    void menus_in_order();
    void menu_layout_data();
    void menu_layout();
    void menu_items_data();
    void menu_items();
    void aliases_run_the_original();
    void small_window_scrolls_the_rules();
    void table_shows_many_rows();
    void splitters_are_remembered();
    void zoom_returns_to_the_remembered_geometry();
    void always_on_top_keeps_the_window_visible();
    void about_box();
    void folder_tree();
    void folder_tree_shows_the_localised_user_folders();
    void toggle_folder_tree();
    void close_stops_the_folder_sizes();
    void minimising_hides_the_module_help();
    void icon_search();
    void message_box_text_format_data();
    void message_box_text_format();
};

void TestMainWindowFrame::status_bar_and_title()
{
    WindowHarness h;
    QCOMPARE(h.w().windowTitle(), u"Quorlin"_s);
    QCOMPARE(h.w().minimumSize(), QSize(1024, 640));
    // The offscreen screen is 800 x 800: the window opens as high as the
    // screen less a title bar, and as narrow as it may be.
    QCOMPARE(h.w().screen()->availableGeometry().size(), QSize(800, 800));
    QCOMPARE(h.w().size(), QSize(1024, 800 - h.w().style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    // Found beside the program, not in the working folder.
    const auto* brand_icon = h.w().findChild<QLabel*>(u"brand_icon"_s);
    QVERIFY(brand_icon);
    QVERIFY(!brand_icon->pixmap().isNull());
    QCOMPARE(h.w().status_msg_label->text(), u"就绪 - 选择文件夹或拖放文件开始"_s);
    const auto* version = h.w().findChild<QLabel*>(u"version_label"_s);
    QVERIFY(version);
    QCOMPARE(version->text(), u"版本: 1.0.1  "_s);
    h.w().show_status(u"x"_s);
    QVERIFY(version->isVisible());
    // Hovering a menu item clears the message; the last one stays in view.
    QStatusTipEvent hover{QString()};
    QCoreApplication::sendEvent(&h.w(), &hover);
    QVERIFY(h.w().statusBar()->currentMessage().isEmpty());
    QVERIFY(h.w().status_msg_label->isVisible());
    QCOMPARE(h.w().status_msg_label->text(), u"x"_s);
}

void TestMainWindowFrame::menus_in_order()
{
    WindowHarness h;
    QStringList titles;
    for (QAction* a : h.w().menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList {u"文件(&F)"_s, u"动作(&A)"_s, u"选项(&O)"_s, u"帮助(&H)"_s}));
}

// A menu's items top to bottom: "-" for a separator, "name>" for a submenu followed by its items and "<".
static QStringList layout_of(const QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            items << u"-"_s;
        } else if (a->menu()) {
            items << a->text() + u">"_s << layout_of(a->menu()) << u"<"_s;
        } else {
            items << a->text();
        }
    }
    return items;
}

void TestMainWindowFrame::menu_layout_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("file") << 0
                          << QStringList {u"打开(&O)"_s, u"-"_s, u"保存(&S)"_s, u"另存为(&A)..."_s,
                                 u"恢复(&V)"_s, u"-"_s, u"导入重命名配对(&I)"_s, u"-"_s, u"退出(&X)"_s};
    QTest::newRow("actions") << 1
                             << QStringList {u"全选(&S)"_s, u"取消所有(&D)"_s, u"反向选择"_s,
                                    u"从剪贴板选择(&B)"_s, u"-"_s, u"转跳到路径(&J)"_s, u"-"_s,
                                    u"刷新文件(&R)"_s, u"刷新目录(&T)"_s, u"显示/隐藏树状目录"_s, u"-"_s,
                                    u"撤消重命名(&U)"_s, u"创建撤消批处理"_s, u"缩放(&Z)"_s, u"-"_s,
                                    u"随机排序(&O)"_s, u"-"_s, u"重置所有(&E)"_s, u"重命名"_s, u"-"_s,
                                    u"清除导入配对(&P)"_s, u"调试新名称"_s};
    QTest::newRow("options") << 2
                             << QStringList {u"总在最前(&T)"_s, u"-"_s, u"配置(&F)>"_s, u"保存当前配置"_s,
                                    u"加载配置"_s, u"重置为默认"_s, u"<"_s, u"-"_s, u"显示(&I)>"_s,
                                    u"显示隐藏文件"_s, u"显示文件夹"_s, u"<"_s, u"整行选择(&R)"_s,
                                    u"自动选择条目(&L)"_s, u"排序>"_s, u"按名称"_s, u"按大小"_s, u"按日期"_s,
                                    u"按类型"_s, u"<"_s, u"-"_s, u"覆盖目标文件(&W)"_s, u"复制到新位置(&M)"_s,
                                    u"保持自动编号(&N)"_s, u"避免重复项(&D)"_s, u"用反序重命名(&V)"_s, u"-"_s,
                                    u"忽略...>"_s, u"忽略扩展名"_s, u"忽略隐藏文件"_s, u"<"_s, u"提取...>"_s,
                                    u"提取数字"_s, u"提取字母"_s, u"<"_s, u"清除手动名称"_s, u"-"_s,
                                    u"记录日志"_s, u"-"_s, u"字符转换..."_s, u"-"_s, u"语言 / Language>"_s,
                                    u"中文"_s, u"English"_s, u"<"_s};
    QTest::newRow("help") << 3
                          << QStringList {u"内容(&C)"_s, u"索引(&I)"_s, u"搜索(&S)"_s, u"-"_s,
                                 u"每日提示(&T)"_s, u"-"_s, u"检查更新(&U)"_s, u"-"_s, u"关于(&A)"_s};
}

void TestMainWindowFrame::menu_layout()
{
    QFETCH(int, menu);
    QFETCH(QStringList, items);
    WindowHarness h;
    QCOMPARE(layout_of(h.w().menuBar()->actions().at(menu)->menu()), items);
}

void TestMainWindowFrame::menu_items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("check"); // -1 not checkable, 0 unchecked, 1 checked
    QTest::newRow("open") << u"open_folder"_s << u"打开(&O)"_s << u"Ctrl+O"_s << -1;
    QTest::newRow("save") << u"save_config"_s << u"保存(&S)"_s << u"Ctrl+S"_s << -1;
    QTest::newRow("exit") << u"close_window"_s << u"退出(&X)"_s << u"Alt+F4"_s << -1;
    QTest::newRow("select all") << u"select_all_files"_s << u"全选(&S)"_s << u"Ctrl+A"_s << -1;
    QTest::newRow("deselect") << u"deselect_all_files"_s << u"取消所有(&D)"_s << u"Ctrl+D"_s << -1;
    QTest::newRow("invert") << u"invert_selection"_s << u"反向选择"_s << u"Ctrl+I"_s << -1;
    QTest::newRow("goto") << u"goto_path"_s << u"转跳到路径(&J)"_s << u"Ctrl+J"_s << -1;
    QTest::newRow("refresh files") << u"refresh_files"_s << u"刷新文件(&R)"_s << u"F5"_s << -1;
    QTest::newRow("refresh folder") << u"refresh_directory"_s << u"刷新目录(&T)"_s << u"Ctrl+F5"_s << -1;
    QTest::newRow("tree") << u"toggle_tree_action"_s << u"显示/隐藏树状目录"_s << u"F11"_s << -1;
    QTest::newRow("undo") << u"undo_rename"_s << u"撤消重命名(&U)"_s << u"Ctrl+Z"_s << -1;
    QTest::newRow("undo batch") << u"create_undo_batch"_s << u"创建撤消批处理"_s << u"Ctrl+B"_s << -1;
    QTest::newRow("zoom") << u"toggle_zoom"_s << u"缩放(&Z)"_s << u"F8"_s << -1;
    QTest::newRow("reset all") << u"clear_rules"_s << u"重置所有(&E)"_s << u"Ctrl+T"_s << -1;
    QTest::newRow("rename") << u"execute_rename"_s << u"重命名"_s << u"Ctrl+R"_s << -1;
    QTest::newRow("log") << u"show_log"_s << u"记录日志"_s << u"Ctrl+L"_s << -1;
    QTest::newRow("convert") << u"show_char_convert"_s << u"字符转换..."_s << u"Ctrl+F6"_s << -1;
    QTest::newRow("help") << u"show_help_content"_s << u"内容(&C)"_s << u"F1"_s << -1;
    QTest::newRow("on top") << u"always_on_top_action"_s << u"总在最前(&T)"_s << QString() << 0;
    QTest::newRow("hidden") << u"show_hidden_action"_s << u"显示隐藏文件"_s << QString() << 0;
    QTest::newRow("folders") << u"show_folders_action"_s << u"显示文件夹"_s << QString() << 0;
    QTest::newRow("rows") << u"row_select_action"_s << u"整行选择(&R)"_s << QString() << 1;
    QTest::newRow("auto select") << u"auto_select_action"_s << u"自动选择条目(&L)"_s << QString() << 1;
    QTest::newRow("overwrite") << u"overwrite_action"_s << u"覆盖目标文件(&W)"_s << QString() << 0;
    QTest::newRow("copy") << u"copy_to_new_action"_s << u"复制到新位置(&M)"_s << QString() << 0;
    QTest::newRow("numbering") << u"keep_numbering_action"_s << u"保持自动编号(&N)"_s << QString() << 0;
    QTest::newRow("duplicates") << u"avoid_duplicates_action"_s << u"避免重复项(&D)"_s << QString() << 1;
    QTest::newRow("reverse") << u"reverse_rename_action"_s << u"用反序重命名(&V)"_s << QString() << 0;
    QTest::newRow("ignore ext") << u"ignore_extension"_s << u"忽略扩展名"_s << QString() << 0;
    QTest::newRow("ignore hidden") << u"ignore_hidden_files"_s << u"忽略隐藏文件"_s << QString() << 0;
}

void TestMainWindowFrame::menu_items()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(int, check);
    WindowHarness h;
    QAction* a = h.w().action(name.toLatin1().constData());
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    QCOMPARE(a->isCheckable(), check >= 0);
    if (check < 0)
        return;
    QCOMPARE(a->isChecked(), check == 1);
    // Items without an operation only toggle their mark.
    a->trigger();
    QCOMPARE(a->isChecked(), check != 1);
    QVERIFY(h.w().isVisible());
}

void TestMainWindowFrame::aliases_run_the_original()
{
    WindowHarness h;
    QAction* save = h.w().action("save_config");
    QAction* alias = h.w().action("save_current_config");
    QVERIFY(save && alias);
    QCOMPARE(alias->text(), u"保存当前配置"_s);
    save->setEnabled(true);
    QVERIFY(alias->isEnabled());
    int runs = 0;
    connect(save, &QAction::triggered, this, [&runs] { ++runs; });
    alias->trigger();
    QCOMPARE(runs, 1);
    QCOMPARE(h.w().action("reset_to_default")->text(), u"重置为默认"_s);
}

void TestMainWindowFrame::small_window_scrolls_the_rules()
{
    WindowHarness h;
    h.w().resize(1024, 640);
    QApplication::processEvents();
    QScrollArea* rules = h.w().rules_scroll;
    QVERIFY(rules->verticalScrollBar()->isVisible());
    QVERIFY(rules->verticalScrollBar()->maximum() > 0);
    // The status bar and the action buttons lie wholly inside the window,
    // outside the scrolling part.
    const QRect window_rect = h.w().rect();
    QVERIFY(window_rect.contains(h.w().statusBar()->geometry()));
    QVERIFY(h.w().statusBar()->isVisible());
    for (const char* name : {"restore_last_input", "execute_rename", "clear_rules"}) {
        const auto* button = h.w().findChild<QPushButton*>(QLatin1StringView(name));
        QVERIFY(button && button->isVisible());
        QVERIFY(!rules->isAncestorOf(button));
        QVERIFY(window_rect.contains(QRect(button->mapTo(&h.w(), QPoint(0, 0)), button->size())));
    }
}

void TestMainWindowFrame::table_shows_many_rows()
{
    TempTree tree;
    for (int i = 0; i < 50; ++i)
        tree.file(u"file %1.txt"_s.arg(i, 2, 10, QLatin1Char('0')));
    WindowHarness h;
    h.w().resize(1200, 800);
    h.w().load_folder(tree.path());
    QApplication::processEvents();
    QTableView* table = h.w().file_table;
    const int last_whole_row = table->rowAt(table->viewport()->height() - table->rowHeight(0));
    QVERIFY2(last_whole_row >= 11, qPrintable(QString::number(last_whole_row)));
    // One line per row.
    QCOMPARE(table->rowHeight(0), table->verticalHeader()->defaultSectionSize());
    QVERIFY(table->rowHeight(0) < 2 * table->fontMetrics().height());
    QVERIFY(h.w().main_splitter->handleWidth() >= 5);
}

void TestMainWindowFrame::splitters_are_remembered()
{
    QList<int> main_sizes;
    QList<int> top_sizes;
    {
        WindowHarness h;
        h.w().resize(1200, 800);
        QApplication::processEvents();
        h.w().main_splitter->setSizes({300, 400});
        h.w().top_splitter->setSizes({300, 800});
        main_sizes = h.w().main_splitter->sizes();
        top_sizes = h.w().top_splitter->sizes();
    }
    WindowHarness h;
    h.w().resize(1200, 800);
    QApplication::processEvents();
    QCOMPARE(h.w().main_splitter->sizes(), main_sizes);
    QCOMPARE(h.w().top_splitter->sizes(), top_sizes);
    QVERIFY(QFileInfo::exists(QDir::home().filePath(u".quorlin/window.ini"_s)));
}

void TestMainWindowFrame::zoom_returns_to_the_remembered_geometry()
{
    WindowHarness h;
    h.w().setGeometry(50, 60, 1250, 820);
    const QRect before = h.w().geometry();
    h.w().action("toggle_zoom")->trigger();
    QCOMPARE(h.status(), u"已最大化"_s);
    // The offscreen screen is smaller than the window's minimum size, so only the corner is the screen's.
    QCOMPARE(h.w().geometry().topLeft(), h.w().screen()->availableGeometry().topLeft());
    QVERIFY(!h.w().isMaximized());
    h.w().move(10, 10);
    h.w().toggle_zoom();
    QCOMPARE(h.status(), u"已恢复正常大小"_s);
    QCOMPARE(h.w().geometry(), before);
}

void TestMainWindowFrame::always_on_top_keeps_the_window_visible()
{
    WindowHarness h;
    QAction* top = h.w().always_on_top_action;
    top->trigger();
    QVERIFY(h.w().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(h.w().isVisible());
    top->trigger();
    QVERIFY(!h.w().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(h.w().isVisible());
}

void TestMainWindowFrame::about_box()
{
    WindowHarness h;
    h.w().action("show_about")->trigger();
    QCOMPARE(h.dialogs.last().kind, u"about"_s);
    QCOMPARE(h.dialogs.last().title, u"关于"_s);
    QVERIFY(h.dialogs.last().text.startsWith(
        u"VellionAIQuorlin v1.0\n\n支持多种重命名规则:\n• 正则表达式替换\n"_s));
    QVERIFY(h.dialogs.last().text.endsWith(u"• 扩展名处理\n• 等等..."_s));
}

void TestMainWindowFrame::folder_tree()
{
    const QDir home = QDir::home();
    home.mkpath(u"Documents/b"_s);
    home.mkpath(u"Documents/A/inner"_s);
    home.mkpath(u"Documents/c"_s);
    QFile::link(home.filePath(u"Documents/c"_s), home.filePath(u"Documents/link"_s));
    home.mkpath(u"Music"_s);
    QDir(home.filePath(u"Documents"_s)).mkpath(u"A/inner"_s);
    QFile(home.filePath(u"Documents/A/file.txt"_s)).open(QIODevice::WriteOnly);

    WindowHarness h;
    QTreeWidget* tree = h.w().folder_tree;
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), u"此电脑"_s);
    QVERIFY(root->isExpanded());
    // Without a user-dirs file the desktop's folders have their English names.
    QTreeWidgetItem* documents = child_named(root, u"Documents"_s);
    QTreeWidgetItem* music = child_named(root, u"Music"_s);
    QVERIFY(documents && music);
    QCOMPARE(root->child(0)->text(0), u"主文件夹"_s);
    QCOMPARE(root->child(0)->data(0, Qt::UserRole).toString(), QDir::homePath());
    QVERIFY(!child_named(root, u"Desktop"_s));
    QCOMPARE(root->indexOfChild(documents), 1);
    QCOMPARE(root->indexOfChild(music), 2);
    QCOMPARE(documents->childCount(), 1);
    QCOMPARE(music->childCount(), 0);

    Q_EMIT tree->itemClicked(root, 0);
    QVERIFY(!h.w().current_folder);

    documents->setExpanded(true);
    QCOMPARE(child_texts(documents), (QStringList {u"A"_s, u"b"_s, u"c"_s}));
    QTreeWidgetItem* a = documents->child(0);
    QCOMPARE(a->data(0, Qt::UserRole).toString(), home.filePath(u"Documents/A"_s));
    QCOMPARE(a->childCount(), 1);
    QCOMPARE(documents->child(1)->childCount(), 0);
    documents->setExpanded(false);
    documents->setExpanded(true);
    QCOMPARE(documents->childCount(), 3);

    Q_EMIT tree->itemClicked(a, 0);
    QCOMPARE(h.w().current_folder.value_or(QString()), home.filePath(u"Documents/A"_s));
    QStringList names = h.column(0);
    names.sort();
    QCOMPARE(names, (QStringList {u"file.txt"_s, u"📁 inner"_s}));
}

void TestMainWindowFrame::folder_tree_shows_the_localised_user_folders()
{
    TempTree home;
    home.file(u".config/user-dirs.dirs"_s,
        "XDG_DESKTOP_DIR=\"$HOME/桌面\"\nXDG_DOWNLOAD_DIR=\"$HOME/下载\"\nXDG_TEMPLATES_DIR=\"$HOME/模板\"\n"
        "XDG_PUBLICSHARE_DIR=\"$HOME/\"\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\nXDG_MUSIC_DIR=\"$HOME/音乐\"\n"
        "XDG_PICTURES_DIR=\"$HOME/图片\"\nXDG_VIDEOS_DIR=\"$HOME/视频\"\n");
    for (const QString& name : {u"桌面"_s, u"下载"_s, u"文档"_s, u"音乐"_s, u"图片"_s, u"Documents"_s})
        home.folder(name);
    // The user-dirs file is read only outside the test mode.
    const QByteArray test_home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.at(u".config"_s)));
    QStandardPaths::setTestModeEnabled(false);
    const auto restore = qScopeGuard([&] {
        QStandardPaths::setTestModeEnabled(true);
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("HOME", test_home);
    });

    WindowHarness h;
    QTreeWidgetItem* root = h.w().folder_tree->topLevelItem(0);
    const QStringList texts = child_texts(root);
    // 视频 is missing, so it is left out; the volumes follow.
    QCOMPARE(texts.mid(0, 6),
        (QStringList {u"主文件夹"_s, u"桌面"_s, u"文档"_s, u"下载"_s, u"图片"_s, u"音乐"_s}));
    QVERIFY(texts.size() > 6);
    QVERIFY(texts[6].endsWith(u")"_s));
    QCOMPARE(root->child(1)->data(0, Qt::UserRole).toString(), home.at(u"桌面"_s));
}

void TestMainWindowFrame::toggle_folder_tree()
{
    WindowHarness h;
    QAction* toggle = h.w().toggle_tree_action;
    toggle->trigger();
    QVERIFY(!h.w().folder_panel->isVisible());
    QCOMPARE(h.w().folder_panel->maximumWidth(), 0);
    QCOMPARE(h.status(), u"文件夹树已隐藏"_s);
    toggle->trigger();
    QVERIFY(h.w().folder_panel->isVisible());
    QCOMPARE(h.w().folder_panel->minimumWidth(), 0);
    QCOMPARE(h.w().folder_panel->maximumWidth(), 16777215);
    QCOMPARE(h.status(), u"文件夹树已显示"_s);
}

void TestMainWindowFrame::close_stops_the_folder_sizes()
{
    TempTree tree;
    for (int i = 0; i < 2000; ++i)
        tree.file(u"d%1/f%2"_s.arg(i % 4).arg(i), "x");
    WindowHarness h;
    h.w().load_folder(tree.path(), false);
    QVERIFY(h.w().folder_size_worker);
    h.w().close();
    QVERIFY(!h.w().folder_size_worker);
    QVERIFY(!h.w().folder_size_thread);
}

void TestMainWindowFrame::minimising_hides_the_module_help()
{
    WindowHarness h;
    h.w().regex_check->help_btn->click();
    QVERIFY(ResetableGroupBox::help_popup() && ResetableGroupBox::help_popup()->isVisible());
    h.w().showMinimized();
    QVERIFY(!ResetableGroupBox::help_popup()->isVisible());
    QVERIFY(ResetableGroupBox::current_help_module().isEmpty());
    h.w().showNormal();
    h.w().regex_check->help_btn->click();
    QVERIFY(ResetableGroupBox::help_popup()->isVisible());
}

void TestMainWindowFrame::icon_search()
{
    TempTree tree;
    const QString exe = tree.folder(u"app/bin"_s);
    const QString parent = tree.at(u"app"_s);
    const QStringList folders {exe, parent};
    QCOMPARE(find_application_icon(folders), QString());
    const QString brand = tree.file(u"app/Vellion01.ico"_s);
    QCOMPARE(find_application_icon(folders), brand);
    tree.file(u"app/inco.ico"_s);
    const QString in_exe = tree.file(u"app/bin/inco.ico"_s);
    QCOMPARE(find_application_icon(folders), in_exe);
    const QString png = tree.file(u"app/bin/Quorlin工具.png"_s);
    QVERIFY(QFile::remove(in_exe));
    QCOMPARE(find_application_icon(folders), png);
}

void TestMainWindowFrame::message_box_text_format_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("format");
    QTest::newRow("information") << u"information"_s << int(Qt::PlainText);
    QTest::newRow("warning") << u"warning"_s << int(Qt::PlainText);
    QTest::newRow("question") << u"question"_s << int(Qt::PlainText);
    QTest::newRow("help page") << u"rich_information"_s << int(Qt::RichText);
}

void TestMainWindowFrame::message_box_text_format()
{
    // A name with angle brackets is shown as typed, not taken for markup.
    QFETCH(QString, kind);
    QFETCH(int, format);
    const QString text = u"路径不存在: /tmp/<b>x</b>"_s;
    QtDialogs dialogs;
    int seen = -1;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == text) {
                seen = int(label->textFormat());
                shown = label->text();
            }
        }
        box->done(QMessageBox::No);
    });
    if (kind == u"information"_s)
        dialogs.information(nullptr, u"错误"_s, text);
    else if (kind == u"warning"_s)
        dialogs.warning(nullptr, u"错误"_s, text);
    else if (kind == u"question"_s)
        QVERIFY(!dialogs.question(nullptr, u"错误"_s, text));
    else
        dialogs.rich_information(nullptr, u"错误"_s, text);
    QCOMPARE(seen, format);
    QCOMPARE(shown, text);
}

QTEST_MAIN(TestMainWindowFrame)
#include "tst_main_window_frame.moc"
