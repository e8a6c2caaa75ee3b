#include "core/names/name_conversion.h"

#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(quorlin::CharConvertOptions)

class TestNameConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void convert_data();
    void convert();
};

namespace {

CharConvertOptions width(WidthConversion w)
{
    CharConvertOptions o;
    o.width = w;
    return o;
}

CharConvertOptions letter_case(CaseConversion c)
{
    CharConvertOptions o;
    o.letter_case = c;
    return o;
}

} // namespace

void TestNameConversion::convert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CharConvertOptions>("options");
    QTest::addColumn<QString>("expected");

    const auto half = width(WidthConversion::ToHalfWidth);
    const auto full = width(WidthConversion::ToFullWidth);
    QTest::newRow("full width letters and digits") << u"ＡＢＣ１２３"_s << half << u"ABC123"_s;
    QTest::newRow("ideographic space to blank") << u"ａ　ｂ"_s << half << u"a b"_s;
    QTest::newRow("to full width keeps extension") << u"a b.txt"_s << full << u"ａ　ｂ.txt"_s;
    QTest::newRow("folder mark stays, its blank widens") << u"📁 my dir"_s << full << u"📁　ｍｙ　ｄｉｒ"_s;

    auto full_no_spaces = full;
    full_no_spaces.remove_spaces = true;
    QTest::newRow("width runs before space removal") << u"a b.txt"_s << full_no_spaces << u"ａ　ｂ.txt"_s;
    CharConvertOptions no_spaces;
    no_spaces.remove_spaces = true;
    QTest::newRow("only U+0020 is removed") << u"a　b c d.t x"_s << no_spaces << u"a　bcd.t x"_s;

    CharConvertOptions both_ways;
    both_ways.underscore_to_space = true;
    both_ways.space_to_underscore = true;
    QTest::newRow("underscores and blanks end as underscores")
        << u"a b_c.txt"_s << both_ways << u"a_b_c.txt"_s;

    CharConvertOptions brackets;
    brackets.remove_brackets = true;
    QTest::newRow("brackets leave surrounding blank") << u"x (1).txt"_s << brackets << u"x .txt"_s;
    QTest::newRow("nested brackets end at first close") << u"a(b(c)d)e"_s << brackets << u"ad)e"_s;
    QTest::newRow("three kinds, unmatched stays") << u"a[b]【c】(d"_s << brackets << u"a(d"_s;
    QTest::newRow("kinds removed in separate passes") << u"[a(]b)c"_s << brackets << u"[ac"_s;

    CharConvertOptions nfc;
    nfc.normalize_unicode = true;
    QTest::newRow("normalised to NFC") << u"e\u0301.txt"_s << nfc << u"\u00e9.txt"_s;

    const auto upper = letter_case(CaseConversion::Upper);
    const auto lower = letter_case(CaseConversion::Lower);
    const auto title = letter_case(CaseConversion::Title);
    QTest::newRow("upper full mapping") << u"straße.txt"_s << upper << u"STRASSE.txt"_s;
    QTest::newRow("lower final sigma, extension kept") << u"ΟΔΟΣ ΣΑ.TXT"_s << lower << u"οδος σα.TXT"_s;
    QTest::newRow("lower dotted capital I") << u"İ"_s << lower << u"i\u0307"_s;
    QTest::newRow("title after digit") << u"2nd"_s << title << u"2Nd"_s;
    QTest::newRow("title after apostrophe") << u"it's"_s << title << u"It'S"_s;
    QTest::newRow("title lowers the rest") << u"hello WORLD"_s << title << u"Hello World"_s;
    QTest::newRow("title after CJK") << u"中a"_s << title << u"中A"_s;
    QTest::newRow("title case of digraph and sharp s") << u"ǆa ßa"_s << title << u"ǅa Ssa"_s;
    QTest::newRow("title final sigma") << u"ΟΔΟΣ ΟΣΑ"_s << title << u"Οδος Οσα"_s;

    QTest::newRow("leading dot has no extension") << u".bashrc"_s << upper << u".BASHRC"_s;
    QTest::newRow("only dots before last dot") << u"..x"_s << upper << u"..X"_s;
    QTest::newRow("trailing dot is the extension") << u"a."_s << upper << u"A."_s;
    QTest::newRow("last dot starts extension") << u"a.b.c"_s << upper << u"A.B.c"_s;
    QTest::newRow("dots then name") << u"..a.b"_s << upper << u"..A.b"_s;
}

void TestNameConversion::convert()
{
    QFETCH(QString, text);
    QFETCH(CharConvertOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(convert_name(text, options), expected);
}

QTEST_GUILESS_MAIN(TestNameConversion)
#include "tst_name_conversion.moc"
