#include "core/engine/rename_engine.h"

#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestEngineCase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void case_modes_data();
    void case_modes();
    void exceptions_data();
    void exceptions();
    void regex_on_the_whole_name_data();
    void regex_on_the_whole_name();
};

void TestEngineCase::case_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const int none = int(CaseMode::NONE), lower = int(CaseMode::LOWER), upper = int(CaseMode::UPPER),
              title = int(CaseMode::TITLE), sentence = int(CaseMode::SENTENCE),
              invert = int(CaseMode::INVERT);

    QTest::newRow("none") << none << u"AbC"_s << u"AbC"_s;
    QTest::newRow("unknown mode") << 9 << u"AbC"_s << u"AbC"_s;

    QTest::newRow("lower") << lower << u"ÀBC Déf"_s << u"àbc déf"_s;
    QTest::newRow("lower final sigma") << lower << u"ΟΔΟΣ ΣΑΣ."_s << u"οδος σας."_s;
    QTest::newRow("lower sigma inside a word") << lower << u"ΣΑΣΑ"_s << u"σασα"_s;
    QTest::newRow("lower full mapping") << lower << u"İ"_s << u"i\u0307"_s;

    QTest::newRow("upper full mapping") << upper << u"straße"_s << u"STRASSE"_s;
    QTest::newRow("upper outside the BMP") << upper << u"𐐨a"_s << u"𐐀A"_s;

    QTest::newRow("title apostrophe digit underscore") << title << u"it's 2nd_file"_s << u"It'S 2Nd_File"_s;
    QTest::newRow("title around ideographs") << title << u"abc中文def"_s << u"Abc中文Def"_s;
    QTest::newRow("title lowers after cased") << title << u"hELLO wORLD"_s << u"Hello World"_s;
    QTest::newRow("title digraph and sharp s") << title << u"ǆemal ßa"_s << u"ǅemal Ssa"_s;
    QTest::newRow("title final sigma") << title << u"ΣΑΣ ΟΣ"_s << u"Σας Ος"_s;
    // ASCII first, then other characters: the ASCII part is already changed.
    QTest::newRow("title ascii then accented") << title << u"hELLO wORLD éCOLE"_s << u"Hello World École"_s;
    QTest::newRow("title ascii then sigma") << title << u"aB-ΣΑΣ x.ΣΑΣ.x"_s << u"Ab-Σας X.Σασ.X"_s;

    QTest::newRow("sentence") << sentence << u"hELLO World"_s << u"Hello world"_s;
    QTest::newRow("sentence final sigma") << sentence << u"ΟΔΟΣ"_s << u"Οδος"_s;
    QTest::newRow("sentence first not a letter") << sentence << u"1ABC"_s << u"1abc"_s;

    QTest::newRow("invert") << invert << u"Ab1ß"_s << u"aB1SS"_s;
    QTest::newRow("invert keeps title-case letters") << invert << u"ǅa"_s << u"ǅA"_s;
    QTest::newRow("invert final sigma") << invert << u"ΑΣ"_s << u"ας"_s;
}

void TestEngineCase::case_modes()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.case_enabled = true;
    engine.rules.case_mode = CaseMode(mode);
    QCOMPARE(engine.preview_rename(u"/d/"_s + name + u".TXT"_s), expected + u".TXT"_s);
}

QTEST_GUILESS_MAIN(TestEngineCase)
#include "tst_engine_case.moc"

// 例外: whole words written exactly as typed after the case step.
void TestEngineCase::exceptions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("exceptions");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const int title = int(CaseMode::TITLE), upper = int(CaseMode::UPPER);
    QTest::newRow("title with words kept")
        << title << u"iPhone;USB;of"_s << u"my iphone OF usb cables"_s << u"My iPhone of USB Cables"_s;
    QTest::newRow("comma and spaces") << upper << u" pdf , x "_s << u"a pdf x y"_s << u"A pdf x Y"_s;
    QTest::newRow("only whole words") << title << u"of"_s << u"office of"_s << u"Office of"_s;
    QTest::newRow("underscore ends a word, as in title case")
        << title << u"USB"_s << u"my_usb_drive usb2"_s << u"My_USB_Drive Usb2"_s;
    QTest::newRow("empty items") << title << u";;"_s << u"a b"_s << u"A B"_s;
}

void TestEngineCase::exceptions()
{
    QFETCH(int, mode);
    QFETCH(QString, exceptions);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.case_enabled = true;
    engine.rules.case_mode = CaseMode(mode);
    engine.rules.case_exception = exceptions;
    QCOMPARE(engine.preview_rename(u"/d/"_s + name + u".txt"_s), expected + u".txt"_s);
}

// 包含扩展名: the pattern sees the extension too; later steps the parts of the result.
void TestEngineCase::regex_on_the_whole_name_data()
{
    QTest::addColumn<bool>("include_ext");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name part only") << false << u"IMG_1.jpeg"_s;
    QTest::newRow("whole name") << true << u"IMG_1.jpg"_s;
}

void TestEngineCase::regex_on_the_whole_name()
{
    QFETCH(bool, include_ext);
    QFETCH(QString, expected);
    RenameEngine engine;
    engine.rules.regex_enabled = true;
    engine.rules.regex_pattern = u"\\.JPEG$"_s;
    engine.rules.regex_replace = u".jpg"_s;
    engine.rules.regex_include_ext = include_ext;
    engine.rules.case_enabled = true;
    engine.rules.case_mode = CaseMode::UPPER;
    engine.rules.ext_enabled = true;
    engine.rules.ext_mode = 1; // lower
    QCOMPARE(engine.preview_rename(u"/d/img_1.JPEG"_s), expected);
}
