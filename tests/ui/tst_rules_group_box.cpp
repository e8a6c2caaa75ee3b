#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/module_help_info.h"
#include "ui/widgets/module_help_popup.h"
#include "ui/widgets/resetable_group_box.h"

#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

QList<ResetableGroupBox*> module_boxes(MainWindow& w)
{
    return w.findChildren<ResetableGroupBox*>();
}

QStringList titles(const QSplitter* splitter)
{
    QStringList names;
    for (int i = 0; i < splitter->count(); ++i)
        names << qobject_cast<QGroupBox*>(splitter->widget(i))->title();
    return names;
}

} // namespace

class TestRulesGroupBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void panel_rows_and_start_values();
    void styles_follow_the_tick_and_contents_stay_editable();
    void buttons_sit_in_the_top_right_corner();
    void help_toggles_and_moves_between_modules();
    void help_stays_inside_the_screen();
    void buttons_without_entry_or_callback_do_nothing();
};

void TestRulesGroupBox::panel_rows_and_start_values()
{
    WindowHarness h;
    MainWindow& w = h.w();
    // The panel's rows are the splitters that hold group boxes only.
    QList<QSplitter*> rows;
    for (QSplitter* s : w.findChildren<QSplitter*>()) {
        bool groups_only = s->count() > 0;
        for (int i = 0; i < s->count(); ++i)
            groups_only = groups_only && qobject_cast<QGroupBox*>(s->widget(i));
        if (groups_only)
            rows << s;
    }
    QCOMPARE(rows.size(), 3);
    std::sort(rows.begin(), rows.end(), [](QSplitter* a, QSplitter* b) { return a->y() < b->y(); });
    QCOMPARE(titles(rows[0]),
        (QStringList {
            u"正则(1)"_s, u"替换(3)"_s, u"移除(5)"_s, u"添加(7)"_s, u"自动日期(8)"_s, u"编号(10)"_s}));
    QCOMPARE(titles(rows[1]),
        (QStringList {u"文件(2)"_s, u"大小写(4)"_s, u"移动/复制(6)"_s, u"文件夹名(9)"_s, u"扩展名(11)"_s}));
    QCOMPARE(titles(rows[2]), (QStringList {u"选择(12)"_s, u"新位置(13)"_s}));
    for (const QSplitter* row : rows)
        QVERIFY(!row->childrenCollapsible());

    QCOMPARE(w.numbering_type->currentText(), u"Base 10 (十进制)"_s);
    QCOMPARE(w.folder_name_sep->text(), u"_"_s);
    QCOMPARE(w.auto_date_connect->text(), u"_"_s);
    QCOMPARE(w.folder_name_levels->value(), 1);
    QCOMPARE(w.numbering_start->value(), 1);
    QCOMPARE(w.numbering_increment->value(), 1);
    QCOMPARE(w.case_mode->currentText(), u"大写"_s);
    QVERIFY(w.filter_folders->isChecked());
    QVERIFY(w.filter_files->isChecked());
    QCOMPARE(w.new_location_path->placeholderText(), u"E:\\测试2"_s);

    // The action group's rename button runs the rename command.
    w.findChild<QPushButton*>(u"execute_rename"_s)->click();
    QCOMPARE(h.dialogs.shown.size(), 1);
}

void TestRulesGroupBox::styles_follow_the_tick_and_contents_stay_editable()
{
    WindowHarness h;
    MainWindow& w = h.w();
    const QList<ResetableGroupBox*> boxes = module_boxes(w);
    QCOMPARE(boxes.size(), 13);
    for (ResetableGroupBox* box : boxes) {
        QVERIFY(!box->isChecked() || !box->isCheckable());
        QCOMPARE(box->styleSheet(), ResetableGroupBox::STYLE_UNCHECKED);
    }
    QVERIFY(ResetableGroupBox::STYLE_CHECKED.contains(u"border: 2px solid #4CAF50"_s));
    QVERIFY(ResetableGroupBox::STYLE_CHECKED.contains(u"background-color: #f1f8e9"_s));

    QVERIFY(w.remove_first_n->isEnabled());
    w.remove_check->setChecked(true);
    QCOMPARE(w.remove_check->styleSheet(), ResetableGroupBox::STYLE_CHECKED);
    w.remove_check->setChecked(false);
    QCOMPARE(w.remove_check->styleSheet(), ResetableGroupBox::STYLE_UNCHECKED);
    QVERIFY(w.remove_first_n->isEnabled());
    QVERIFY(w.remove_check->help_btn->isEnabled());
    QTest::keyClicks(w.remove_words, u"x"_s);
    QCOMPARE(w.remove_words->text(), u"x"_s);

    QVERIFY(!w.filter_check->isCheckable());
    QVERIFY(!w.new_location_check->isCheckable());
}

void TestRulesGroupBox::buttons_sit_in_the_top_right_corner()
{
    WindowHarness h;
    ResetableGroupBox* box = h.w().name_check;
    for (int width : {180, 333}) {
        box->resize(width, 90);
        QCOMPARE(box->help_btn->pos(), QPoint(width - 44, 0));
        QCOMPARE(box->reset_btn->pos(), QPoint(width - 22, 0));
    }
    QCOMPARE(box->help_btn->size(), QSize(18, 18));
    QCOMPARE(box->help_btn->toolTip(), u"点击显示/隐藏使用说明"_s);
    QCOMPARE(box->reset_btn->toolTip(), u"重置：清除此模块的所有输入内容"_s);
}

void TestRulesGroupBox::help_toggles_and_moves_between_modules()
{
    WindowHarness h;
    MainWindow& w = h.w();
    w.numbering_check->help_btn->click();
    ModuleHelpPopup* popup = ResetableGroupBox::help_popup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(popup->text().startsWith(u"<b style='font-size:10pt;color:#333;'>编号模块</b>"_s));
    QVERIFY(popup->text().contains(u"【功能介绍】<br>为文件添加序号编号。"_s));
    w.numbering_check->help_btn->click();
    QVERIFY(!popup->isVisible());
    QVERIFY(ResetableGroupBox::current_help_module().isEmpty());

    w.numbering_check->help_btn->click();
    w.add_check->help_btn->click();
    QCOMPARE(ResetableGroupBox::help_popup(), popup);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->text().contains(u"添加模块"_s));
    QCOMPARE(ResetableGroupBox::current_help_module(), u"添加(7)"_s);

    // Minimising hides it; one click brings it back.
    w.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    w.setWindowState(Qt::WindowNoState);
    w.add_check->help_btn->click();
    QVERIFY(popup->isVisible());

    for (ResetableGroupBox* box : module_boxes(w))
        QVERIFY2(MODULE_HELP_INFO.contains(box->title()), qPrintable(box->title()));
    // One backslash in the example path.
    QVERIFY(MODULE_HELP_INFO.value(u"新位置(13)"_s).content.endsWith(u"移动到D:\\整理"_s));
}

void TestRulesGroupBox::help_stays_inside_the_screen()
{
    ModuleHelpPopup popup;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    popup.showHelp(u"标题"_s, u"一\n二\n三"_s, QPoint(area.right() - 20, area.top() + 10));
    QCOMPARE(popup.x(), area.right() - popup.width() - 10);
    QCOMPARE(popup.y(), area.top() + 10);

    const QPoint low(area.left() + 10, area.bottom() - 5);
    popup.showHelp(u"标题"_s, u"一"_s, low);
    QCOMPARE(popup.pos(), QPoint(low.x(), low.y() - popup.height() - 30));
    QVERIFY(popup.width() >= 260 && popup.width() <= 380);
}

void TestRulesGroupBox::buttons_without_entry_or_callback_do_nothing()
{
    ResetableGroupBox box(u"无此模块"_s);
    box.show();
    ResetableGroupBox::hide_help();
    box.help_btn->click();
    QVERIFY(ResetableGroupBox::current_help_module().isEmpty());
    box.reset_btn->click();

    int resets = 0;
    box.set_reset_callback([&] { ++resets; });
    box.reset_btn->click();
    QCOMPARE(resets, 1);
}

QTEST_MAIN(TestRulesGroupBox)
#include "tst_rules_group_box.moc"
