#include "core/names/debug_names.h"

#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestDebugNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_with_lengths_in_code_points();
    void no_rows();
};

void TestDebugNames::rows_with_lengths_in_code_points()
{
    const QString text = debug_names_text({{1, u"📁 照片"_s, u"📁 照片2"_s}, {3, u"a.txt"_s, u"a.txt"_s}});
    QCOMPARE(text,
        u"新名称调试信息:\n"
        "==================================================\n"
        "\n"
        "[1] ✓ 已更改\n"
        "    原名: 📁 照片\n"
        "    新名: 📁 照片2\n"
        "    长度: 4 -> 5\n"
        "\n"
        "[3] - 未更改\n"
        "    原名: a.txt\n"
        "    新名: a.txt\n"
        "    长度: 5 -> 5\n"_s);
}

void TestDebugNames::no_rows()
{
    QCOMPARE(
        debug_names_text({}), u"新名称调试信息:\n==================================================\n"_s);
}

QTEST_GUILESS_MAIN(TestDebugNames)
#include "tst_debug_names.moc"
