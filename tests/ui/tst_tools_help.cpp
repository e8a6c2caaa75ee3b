#include "support/ui/scripted_dialogs.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QSet>
#include <QtTest>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

class TestToolsHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void contents_page();
    void index_letters_in_order();
    void search_data();
    void search();
    void daily_tip_is_drawn_each_time();

private:
    QTemporaryDir home;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainWindow> window;
    void trigger(const char* name) { window->action(name)->trigger(); }
};

void TestToolsHelp::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
}

void TestToolsHelp::init()
{
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainWindow>(*dialogs);
}

void TestToolsHelp::cleanup()
{
    window.reset();
    dialogs.reset();
}

void TestToolsHelp::contents_page()
{
    trigger("show_help_content");
    QCOMPARE(dialogs->last().kind, u"rich_information"_s);
    QCOMPARE(dialogs->last().title, u"帮助内容"_s);
    const QString html = dialogs->last().text;
    QVERIFY(html.startsWith(u"<h2>VellionAIQuorlin - 帮助文档</h2><h3>基本操作</h3>"_s));
    QVERIFY(html.contains(u"<p>4. 点击\"重命名\"按钮执行操作</p><h3>功能模块说明</h3><ul>"_s));
    QVERIFY(html.contains(u"<li><b>移动/复制(6)</b> - 移动或复制文件名中的部分内容</li>"_s));
    QVERIFY(html.contains(u"<li><b>扩展名(11)</b> - 处理文件扩展名</li></ul><h3>选项</h3><ul>"_s));
    QVERIFY(
        html.contains(u"<li><b>用反序重命名</b> - 按表格的相反顺序重命名；两项都不勾选时按表格顺序</li>"_s));
    QVERIFY(html.endsWith(u"</li></ul>"_s));
}

void TestToolsHelp::index_letters_in_order()
{
    trigger("show_help_index");
    QCOMPARE(dialogs->last().kind, u"rich_information"_s);
    QCOMPARE(dialogs->last().title, u"帮助索引"_s);
    const QString html = dialogs->last().text;
    QVERIFY(
        html.startsWith(u"<h3>帮助索引</h3><p><b>A</b></p><ul><li>添加前缀/后缀 - 添加(7)模块</li></ul>"_s));
    qsizetype at = 0;
    for (const QString& letter : {u"A"_s, u"B"_s, u"D"_s, u"K"_s, u"P"_s, u"R"_s, u"T"_s, u"Y"_s, u"Z"_s}) {
        const qsizetype next = html.indexOf(u"<p><b>"_s + letter + u"</b></p>"_s, at);
        QVERIFY2(next >= at, qPrintable(letter));
        at = next;
    }
    // The rename command's key is Ctrl+R; no text names another.
    QVERIFY(!html.contains(u"F2"_s));
}

void TestToolsHelp::search_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("title"); // empty: nothing shown after the prompt

    QTest::newRow("part of a key") << std::optional<QString>(u"大小"_s) << u"搜索结果 - 大小写"_s;
    QTest::newRow("no key holds it") << std::optional<QString>(u"字"_s) << u"搜索结果"_s;
    QTest::newRow("empty entry") << std::optional<QString>(QString()) << QString();
    QTest::newRow("cancelled") << std::optional<QString>() << QString();
}

void TestToolsHelp::search()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, title);
    dialogs->text_answers.enqueue(answer);
    trigger("show_help_search");
    const auto prompt = dialogs->shown.at(0);
    QCOMPARE(prompt.kind, u"text_input"_s);
    QCOMPARE(prompt.title, u"搜索帮助"_s);
    QCOMPARE(prompt.text, u"请输入搜索关键词:"_s);
    QCOMPARE(dialogs->shown.size(), title.isEmpty() ? 1 : 2);
    if (!title.isEmpty())
        QCOMPARE(dialogs->last().title, title);
}

void TestToolsHelp::daily_tip_is_drawn_each_time()
{
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        trigger("show_daily_tip");
        QCOMPARE(dialogs->last().title, u"每日提示"_s);
        QVERIFY(dialogs->last().text.startsWith(u"提示："_s));
        seen.insert(dialogs->last().text);
    }
    QVERIFY(seen.size() > 1);
}

QTEST_MAIN(TestToolsHelp)
#include "tst_tools_help.moc"
