#include "core/engine/rename_engine.h"
#include "engine_rules_fixture.h"

#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

// Each table sets the rows' fields and the step's flag, then previews a path.
class TestEngineTextSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void name_step_data();
    void name_step() { check(u"name_enabled=true"_s); }
    void replace_step_data();
    void replace_step() { check(u"replace_enabled=true"_s); }
    void remove_step_data();
    void remove_step() { check(u"remove_enabled=true"_s); }
    void move_copy_step_data();
    void move_copy_step() { check(u"move_enabled=true"_s); }
    void add_step_data();
    void add_step() { check(u"add_enabled=true"_s); }
    void ext_step_data();
    void ext_step() { check(u"ext_enabled=true"_s); }

private:
    static void columns();
    static void check(const QString& step_flag);
};

void TestEngineTextSteps::columns()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("expected");
}

void TestEngineTextSteps::check(const QString& step_flag)
{
    QFETCH(QStringList, settings);
    QFETCH(QString, file_name);
    QFETCH(QString, expected);
    RenameEngine engine;
    test::apply_settings(engine.rules, QStringList {step_flag} + settings);
    QCOMPARE(engine.preview_rename(u"/d/"_s + file_name), expected);
}

void TestEngineTextSteps::name_step_data()
{
    columns();
    QTest::newRow("empty keeps extension") << QStringList {u"name_mode=1"_s} << u"a.txt"_s << u".txt"_s;
    QTest::newRow("empty without extension") << QStringList {u"name_mode=1"_s} << u"README"_s << QString();
    QTest::newRow("fixed") << QStringList {u"name_mode=2"_s, u"name_fixed=新"_s} << u"a.txt"_s << u"新.txt"_s;
    QTest::newRow("reversed") << QStringList {u"name_mode=3"_s} << u"abc.txt"_s << u"cba.txt"_s;
    QTest::newRow("reversed by code point") << QStringList {u"name_mode=3"_s} << u"a😀b"_s << u"b😀a"_s;
    QTest::newRow("unknown mode") << QStringList {u"name_mode=7"_s} << u"abc"_s << u"abc"_s;
}

void TestEngineTextSteps::replace_step_data()
{
    columns();
    const auto find = [](const QString& what, const QString& with) {
        return QStringList {u"replace_find="_s + what, u"replace_with="_s + with};
    };
    QTest::newRow("ignoring case") << find(u"ab"_s, u"X"_s) << u"AbcaB"_s << u"XcX"_s;
    QTest::newRow("case-sensitive") << find(u"ab"_s, u"X"_s) + QStringList {u"replace_case_sensitive=true"_s}
                                    << u"AbcaB"_s << u"AbcaB"_s;
    QTest::newRow("non-overlapping") << find(u"aa"_s, u"b"_s) << u"aaa"_s << u"ba"_s;
    QTest::newRow("replacement is literal") << find(u"b"_s, u"\\1$0"_s) << u"abc"_s << u"a\\1$0c"_s;
    QTest::newRow("empty replacement deletes") << find(u"-"_s, QString()) << u"a-b-c.txt"_s << u"abc.txt"_s;
    QTest::newRow("unicode case equivalence") << find(u"éς"_s, u"X"_s) << u"ÉΣaéσ"_s << u"XaX"_s;
    QTest::newRow("extension untouched") << find(u"txt"_s, u"X"_s) << u"txt.txt"_s << u"X.txt"_s;
}

void TestEngineTextSteps::remove_step_data()
{
    columns();
    const auto row = [](const char* tag, const QStringList& settings, const QString& name,
                         const QString& expected) { QTest::newRow(tag) << settings << name << expected; };
    row("first n beyond length", {u"remove_first_n=3"_s}, u"ab"_s, QString());
    row("first n", {u"remove_first_n=1"_s}, u"😀ab"_s, u"ab"_s);
    row("last n equal to length", {u"remove_last_n=2"_s}, u"ab"_s, QString());
    row("last n", {u"remove_last_n=2"_s}, u"abc😀.x"_s, u"ab.x"_s);
    row("range", {u"remove_from=2"_s, u"remove_to=3"_s}, u"abcdef"_s, u"adef"_s);
    row("range past the end", {u"remove_from=5"_s, u"remove_to=9"_s}, u"abcdef"_s, u"abcd"_s);
    row("range reversed", {u"remove_from=3"_s, u"remove_to=2"_s}, u"abcdef"_s, u"abcdef"_s);
    row("first, last and range in order",
        {u"remove_first_n=1"_s, u"remove_last_n=1"_s, u"remove_from=1"_s, u"remove_to=1"_s}, u"abcde"_s,
        u"cd"_s);
    row("characters", {u"remove_chars=ab"_s}, u"abcabc"_s, u"cc"_s);
    row("words anywhere", {u"remove_words=  foo\u3000bar "_s}, u"foobarbaz"_s, u"baz"_s);
    row("words are case-sensitive", {u"remove_words=FOO"_s}, u"foo"_s, u"foo"_s);
    row("crop after", {u"remove_crop_mode=1"_s, u"remove_crop_text=-"_s}, u"a-b-c"_s, u"b-c"_s);
    row("crop before", {u"remove_crop_mode=2"_s, u"remove_crop_text=-"_s}, u"a-b-c"_s, u"a"_s);
    row("crop every", {u"remove_crop_mode=3"_s, u"remove_crop_text=-"_s}, u"a-b-c"_s, u"abc"_s);
    row("crop text absent", {u"remove_crop_mode=1"_s, u"remove_crop_text=-"_s}, u"abc"_s, u"abc"_s);
    row("crop unknown mode", {u"remove_crop_mode=4"_s, u"remove_crop_text=-"_s}, u"a-b"_s, u"a-b"_s);
    row("digits of any script", {u"remove_digits=true"_s}, u"a12１２٣b"_s, u"ab"_s);
    row("chinese only", {u"remove_chinese=true"_s}, u"中文かな한글x"_s, u"かな한글x"_s);
    row("accents", {u"remove_accents=true"_s}, u"Crème"_s, u"Creme"_s);
    row("accents leave text decomposed", {u"remove_accents=true"_s}, u"한"_s, u"\u1112\u1161\u11AB"_s);
    row("special characters", {u"remove_chars_check=true"_s}, u"a(b)+c-d_e.f★é½ x.txt"_s,
        u"abc-d_e.fé½ x.txt"_s);
    row("special characters drop combining marks", {u"remove_chars_check=true"_s}, u"e\u0301"_s, u"e"_s);
    row("symbols in the name only", {u"remove_symbols=true"_s}, u"a.b!@(c)-_~.txt"_s, u"abc-_.txt"_s);
    row("leading dots removed", {u"remove_lead_dots=1"_s}, u"...x"_s, u"x"_s);
    row("leading dots kept once", {u"remove_lead_dots=2"_s}, u"...x"_s, u".x"_s);
    row("leading dot absent", {u"remove_lead_dots=2"_s}, u"x."_s, u"x."_s);
    row("trim and double spaces", {u"remove_trim=true"_s, u"remove_ds=true"_s}, u"  a   b  "_s, u"a b"_s);
    row("trim unicode white space", {u"remove_trim=true"_s}, u"\u3000\ta b\u00A0"_s, u"a b"_s);
    row("double spaces only ascii", {u"remove_ds=true"_s}, u"a\u3000\u3000b  c"_s, u"a\u3000\u3000b c"_s);
    // Rows where swapping two sub-steps would give another name.
    row("crop before digits", {u"remove_crop_mode=1"_s, u"remove_crop_text=1"_s, u"remove_digits=true"_s},
        u"a1b2c"_s, u"bc"_s);
    row("leading dots before trim", {u"remove_lead_dots=1"_s, u"remove_trim=true"_s}, u" .x"_s, u".x"_s);
}

void TestEngineTextSteps::move_copy_step_data()
{
    columns();
    const auto rule = [](int mode, int from, int count, int target, const QString& separator = {}) {
        return QStringList {u"move_copy_mode=%1"_s.arg(mode), u"move_copy_from=%1"_s.arg(from),
            u"move_copy_count=%1"_s.arg(count), u"move_copy_target=%1"_s.arg(target),
            u"move_copy_separator="_s + separator};
    };
    QTest::newRow("copy start to start") << rule(1, 0, 3, 1, u"_"_s) << u"abcdef"_s << u"abc_abcdef"_s;
    QTest::newRow("move start to end") << rule(3, 0, 3, 2) << u"abcdef"_s << u"defabc"_s;
    QTest::newRow("copy end to start") << rule(2, 0, 2, 1) << u"abcdef"_s << u"efabcdef"_s;
    QTest::newRow("move end with offset") << rule(4, 1, 2, 1, u"-"_s) << u"abcdef"_s << u"de-abcf"_s;
    QTest::newRow("move start to position") << rule(3, 0, 2, 3) << u"abcdef"_s << u"cdabef"_s;
    QTest::newRow("move whole from end") << rule(4, 0, 0, 1, u"_"_s) << u"abcdef"_s << u"abcdef_"_s;
    QTest::newRow("count past the end") << rule(3, 4, 9, 1) << u"abcdef.x"_s << u"efabcd.x"_s;
    QTest::newRow("code above 4 counts from the end") << rule(7, 0, 1, 1) << u"abc"_s << u"cab"_s;
    QTest::newRow("offset not below length") << rule(3, 6, 1, 1) << u"abcdef"_s << u"abcdef"_s;
    QTest::newRow("mode 0") << rule(0, 0, 1, 1) << u"abcdef"_s << u"abcdef"_s;
    QTest::newRow("target 0") << rule(3, 0, 1, 0) << u"abcdef"_s << u"abcdef"_s;
    QTest::newRow("unknown target") << rule(3, 0, 1, 5) << u"abcdef"_s << u"abcdef"_s;
}

void TestEngineTextSteps::add_step_data()
{
    columns();
    const QStringList affixes {u"add_prefix=P"_s, u"add_suffix=S"_s, u"add_insert=X"_s};
    QTest::newRow("insert counts before prefix")
        << affixes + QStringList {u"add_insert_pos=1"_s} << u"abc.txt"_s << u"PaXbcS.txt"_s;
    QTest::newRow("insert past the end")
        << affixes + QStringList {u"add_insert_pos=99"_s} << u"abc"_s << u"PabcXS"_s;
    QTest::newRow("insert at start") << QStringList {u"add_insert=X"_s} << u"abc"_s << u"Xabc"_s;
    QTest::newRow("insert after emoji")
        << QStringList {u"add_insert=X"_s, u"add_insert_pos=1"_s} << u"😀b"_s << u"😀Xb"_s;
    QTest::newRow("negative position skips insert")
        << QStringList {u"add_insert=X"_s, u"add_insert_pos=-1"_s} << u"abc"_s << u"abc"_s;
}

void TestEngineTextSteps::ext_step_data()
{
    columns();
    const auto mode = [](int m, const QString& fixed = {}) {
        return QStringList {u"ext_mode=%1"_s.arg(m), u"ext_fixed="_s + fixed};
    };
    QTest::newRow("same") << mode(0) << u"a.JPG"_s << u"a.JPG"_s;
    QTest::newRow("lower") << mode(1) << u"a.JPG"_s << u"a.jpg"_s;
    QTest::newRow("upper full mapping") << mode(2) << u"a.straße"_s << u"a.STRASSE"_s;
    QTest::newRow("title") << mode(3) << u"a.JPG"_s << u"a.Jpg"_s;
    QTest::newRow("title of empty") << mode(3) << u"README"_s << u"README"_s;
    QTest::newRow("fixed") << mode(4, u"txt"_s) << u"a.JPG"_s << u"a.txt"_s;
    QTest::newRow("fixed with dot") << mode(4, u".txt"_s) << u"a.JPG"_s << u"a.txt"_s;
    QTest::newRow("fixed added") << mode(4, u"txt"_s) << u"README"_s << u"README.txt"_s;
    QTest::newRow("fixed empty") << mode(4) << u"a.JPG"_s << u"a.JPG"_s;
    QTest::newRow("extra") << mode(5, u"bak"_s) << u"a.JPG"_s << u"a.JPG.bak"_s;
    QTest::newRow("extra empty") << mode(5) << u"a.JPG"_s << u"a.JPG"_s;
    QTest::newRow("remove") << mode(6) << u"a.JPG"_s << u"a"_s;
    QTest::newRow("unknown mode") << mode(8, u"txt"_s) << u"a.JPG"_s << u"a.JPG"_s;
}

QTEST_GUILESS_MAIN(TestEngineTextSteps)
#include "tst_engine_text_steps.moc"
