#include "core/base/help_content.h"

#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestHelpSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void search_data();
    void search();
};

void TestHelpSearch::search_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString case_text = u"大小写(4)模块：转换文件名大小写。\n支持全大写、全小写、首字母大写等。"_s;
    QTest::newRow("part of a key") << u"大小"_s << u"搜索结果 - 大小写"_s << case_text;
    QTest::newRow("whole key")
        << u"日期"_s << u"搜索结果 - 日期"_s
        << u"自动日期(8)模块：添加文件日期信息。\n可使用创建、修改、访问时间、当前时间或照片的拍摄时间"
           u"（EXIF/XMP，没有时使用修改时间）。\n例：类型: 拍摄时间  方式: 前缀  → 20210704_IMG_4711.JPG"_s;
    QTest::newRow("first character")
        << u"正"_s << u"搜索结果 - 正则"_s
        << u"正则(1)模块：使用正则表达式进行高级匹配和替换。\n语法：使用标准正则表达式语法。"_s;
    QTest::newRow("longer than the key")
        << u"正则表达式"_s << u"搜索结果"_s << u"未找到与 '正则表达式' 相关的帮助内容。"_s;
    QTest::newRow("in no key") << u"字"_s << u"搜索结果"_s << u"未找到与 '字' 相关的帮助内容。"_s;
    QTest::newRow("blank is not trimmed") << u" "_s << u"搜索结果"_s << u"未找到与 ' ' 相关的帮助内容。"_s;
}

void TestHelpSearch::search()
{
    QFETCH(QString, keyword);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const HelpMessage found = help_search(keyword);
    QCOMPARE(found.title, title);
    QCOMPARE(found.text, text);
}

QTEST_GUILESS_MAIN(TestHelpSearch)
#include "tst_help_search.moc"
