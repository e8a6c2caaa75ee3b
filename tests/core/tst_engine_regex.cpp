#include "core/engine/regex_problem.h"
#include "core/engine/rename_engine.h"

#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestEngineRegex : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pattern_and_template_data();
    void pattern_and_template();
    void failure_leaves_name_and_later_steps_run();
    void runaway_backtracking_leaves_name_unchanged();
    void compiled_pattern_follows_rule_changes();
    void problem_says_why_data();
    void problem_says_why();
    void problem_follows_each_change();
    void problem_text_names_the_reason();
};

Q_DECLARE_METATYPE(std::optional<RegexProblem>)

static QString preview(RenameEngine& engine, const QString& pattern, const QString& replacement,
    const QString& name, bool case_insensitive = false)
{
    engine.rules.regex_enabled = true;
    engine.rules.regex_pattern = pattern;
    engine.rules.regex_replace = replacement;
    engine.rules.regex_case_insensitive = case_insensitive;
    return engine.preview_rename(u"/d/"_s + name);
}

void TestEngineRegex::pattern_and_template_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("case_insensitive");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* tag, const QString& pattern, const QString& replacement,
                         const QString& name, const QString& expected, bool case_insensitive = false) {
        QTest::newRow(tag) << pattern << replacement << case_insensitive << name << expected;
    };

    // Templates.
    row("numbered group", u"(\\d+)"_s, u"第\\1集"_s, u"ep12.mp4"_s, u"ep第12集.mp4"_s);
    row("dollar is literal", u"(\\d+)"_s, u"第$1集"_s, u"ep12.mp4"_s, u"ep第$1集.mp4"_s);
    row("two-digit group", u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)"_s, u"\\12\\1"_s, u"abcdefghijkl"_s,
        u"la"_s);
    row("named groups", u"(?P<y>\\d+)-(?P<m>\\d+)"_s, u"\\g<m>.\\g<y>"_s, u"2023-07"_s, u"07.2023"_s);
    row("whole match", u"\\d"_s, u"[\\g<0>]"_s, u"a1b2"_s, u"a[1]b[2]"_s);
    row("unset group inserts nothing", u"(a)|b"_s, u"[\\1]"_s, u"ab"_s, u"[a][]"_s);
    row("three octal digits", u"b"_s, u"\\101"_s, u"abc"_s, u"aAc"_s);
    row("zero and octal digits", u"b"_s, u"\\041"_s, u"abc"_s, u"a!c"_s);
    row("control escape", u"b"_s, u"\\t"_s, u"abc"_s, u"a\tc"_s);
    row("double backslash", u"b"_s, u"\\\\"_s, u"abc"_s, u"a\\c"_s);
    row("backslash before other character", u"b"_s, u"\\-\\中"_s, u"abc"_s, u"a\\-\\中c"_s);
    // Invalid templates leave the name as it is.
    row("trailing backslash", u"b"_s, u"x\\"_s, u"abc"_s, u"abc"_s);
    row("unknown group name", u"(b)"_s, u"\\g<x>"_s, u"abc"_s, u"abc"_s);
    row("group number too high", u"(b)"_s, u"\\2"_s, u"abc"_s, u"abc"_s);
    row("two-digit group number too high", u"(b)"_s, u"\\10"_s, u"abc"_s, u"abc"_s);
    row("\\g without brackets", u"(b)"_s, u"\\g1"_s, u"abc"_s, u"abc"_s);
    row("octal above 377", u"b"_s, u"\\400"_s, u"abc"_s, u"abc"_s);
    row("other letter escape", u"b"_s, u"\\q"_s, u"abc"_s, u"abc"_s);
    row("invalid even without a match", u"z"_s, u"\\q"_s, u"abc"_s, u"abc"_s);
    row("pattern does not compile", u"("_s, u"x"_s, u"abc"_s, u"abc"_s);

    // Matching.
    row("empty matches", u"x*"_s, u"-"_s, u"abxd"_s, u"-a-b--d-"_s);
    row("empty match at the end after a match", u"x*"_s, u"-"_s, u"abx"_s, u"-a-b--"_s);
    row("anchors", u"^|$"_s, u"|"_s, u"ab"_s, u"|ab|"_s);
    row("unpaired surrogate in the name", u"b"_s, u"X"_s, u"a"_s + QChar(0xD800) + u"b"_s,
        u"a"_s + QChar(0xD800) + u"X"_s);
    row("code points", u"."_s, u"[\\g<0>]"_s, u"😀a"_s, u"[😀][a]"_s);
    row("unicode digit", u"\\d"_s, u"N"_s, u"٣x５"_s, u"NxN"_s);
    row("word chars of any script", u"\\w"_s, u"*"_s, u"a中½_-e\u0301"_s, u"****-*\u0301"_s);
    row("unicode space", u"\\s"_s, u"_"_s, u"a\u3000b"_s, u"a_b"_s);
    row("word boundary", u"\\b"_s, u"|"_s, u"中文 ab"_s, u"|中文| |ab|"_s);
    row("lazy", u"a+?"_s, u"X"_s, u"aaa"_s, u"XXX"_s);
    row("possessive", u"a++a"_s, u"X"_s, u"aaa"_s, u"aaa"_s);
    row("atomic", u"(?>a+)a"_s, u"X"_s, u"aaa"_s, u"aaa"_s);
    row("look-behind", u"(?<=a)b"_s, u"X"_s, u"abcb"_s, u"aXcb"_s);
    row("negative look-behind", u"(?<!a)b"_s, u"X"_s, u"abcb"_s, u"abcX"_s);
    row("named back-reference", u"(?P<c>.)(?P=c)"_s, u"\\1"_s, u"aabcc"_s, u"abc"_s);
    row("inline flag", u"(?i)abc"_s, u"X"_s, u"xABC"_s, u"xX"_s);
    row("case-sensitive by default", u"é"_s, u"X"_s, u"É"_s, u"É"_s);
    row("case-insensitive flag", u"é"_s, u"X"_s, u"É"_s, u"X"_s, true);
    // ASCII names match as Unicode ones do, whatever the pattern holds.
    row("ascii classes and boundaries", u"\\d\\s|\\W\\w|\\b"_s, u"|"_s, u"a1 b-c"_s, u"|a||b||"_s);
    row("ascii name, caseless posix class", u"[[:upper:]]"_s, u"X"_s, u"kK"_s, u"kX"_s, true);
    row("ascii name, caseless non-ascii letter", u"\\x{212A}|\\x{17F}"_s, u"X"_s, u"kKs"_s, u"XXX"_s, true);
}

void TestEngineRegex::pattern_and_template()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, case_insensitive);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    RenameEngine engine;
    QCOMPARE(preview(engine, pattern, replacement, name, case_insensitive), expected);
}

void TestEngineRegex::failure_leaves_name_and_later_steps_run()
{
    RenameEngine engine;
    engine.rules.add_enabled = true;
    engine.rules.add_suffix = u"_S"_s;
    QCOMPARE(preview(engine, u"("_s, u"x"_s, u"abc.txt"_s), u"abc_S.txt"_s);
    QCOMPARE(preview(engine, u"b"_s, u"\\g<x>"_s, u"abc.txt"_s), u"abc_S.txt"_s);
}

// Exponential backtracking must hit the match limit and count as a pattern
// that cannot be applied, instead of freezing the preview.
void TestEngineRegex::runaway_backtracking_leaves_name_unchanged()
{
    RenameEngine engine;
    const QString name = QString(200, u'a') + u"!.txt"_s;
    QCOMPARE(preview(engine, u"(a+)+$"_s, u"X"_s, name), name);
    QCOMPARE(preview(engine, u"^(\\w+\\s?)*$"_s, u"X"_s, name), name);
    // Hitting the limit after an earlier match still leaves the whole name alone.
    const QString prefixed = u"x"_s + name;
    QCOMPARE(preview(engine, u"^x|(a+)+$"_s, u"X"_s, prefixed), prefixed);
    // A pattern that hit the limit leaves nothing behind for the next one.
    QCOMPARE(preview(engine, u"a+!"_s, u"X"_s, name), u"X.txt"_s);
}

void TestEngineRegex::compiled_pattern_follows_rule_changes()
{
    RenameEngine engine;
    QCOMPARE(preview(engine, u"a"_s, u"X"_s, u"aAb"_s), u"XAb"_s);
    QCOMPARE(preview(engine, u"a"_s, u"X"_s, u"aAb"_s, true), u"XXb"_s);
    QCOMPARE(preview(engine, u"b"_s, u"X"_s, u"aAb"_s, true), u"aAX"_s);
    QCOMPARE(preview(engine, u"(b)"_s, u"[\\1]"_s, u"aAb"_s, true), u"aA[b]"_s);
    QCOMPARE(preview(engine, u"(b)"_s, u"\\2"_s, u"aAb"_s, true), u"aAb"_s);
    QCOMPARE(preview(engine, u"(A)(b)"_s, u"\\2"_s, u"Ab"_s, false), u"b"_s);
}

void TestEngineRegex::problem_says_why_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<std::optional<RegexProblem>>("expected");
    using K = RegexProblem::Kind;
    const auto row = [](const char* tag, const QString& pattern, const QString& replacement,
                         std::optional<RegexProblem> expected) {
        QTest::newRow(tag) << pattern << replacement << expected;
    };
    row("usable", u"(a)(b)"_s, u"\\2\\g<1>"_s, std::nullopt);
    row("unclosed group", u"ab(c"_s, u""_s, RegexProblem {K::Pattern, 4, u"missing closing parenthesis"_s});
    row("pattern ends in a backslash", u"a\\"_s, u""_s,
        RegexProblem {K::Pattern, 2, u"\\ at end of pattern"_s});
    row("pattern fault wins over the template", u"["_s, u"\\9"_s,
        RegexProblem {K::Pattern, 1, u"missing terminating ] for character class"_s});
    row("group 3 of two", u"(a)(b)"_s, u"x\\3"_s, RegexProblem {K::MissingGroup, 1, u"3"_s});
    row("unknown group name", u"(?P<y>a)"_s, u"\\g<m>"_s, RegexProblem {K::MissingGroup, 0, u"m"_s});
    row("bad template escape", u"a"_s, u"ab\\q"_s, RegexProblem {K::Template, 2, {}});
    row("template ends in a backslash", u"a"_s, u"x\\"_s, RegexProblem {K::Template, 1, {}});
    row("empty group name", u"(a)"_s, u"\\g<>"_s, RegexProblem {K::Template, 0, {}});
}

void TestEngineRegex::problem_says_why()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(std::optional<RegexProblem>, expected);
    const std::optional<RegexProblem> problem = regex_problem(pattern, false, replacement);
    QCOMPARE(problem.has_value(), expected.has_value());
    if (!expected)
        return;
    QCOMPARE(int(problem->kind), int(expected->kind));
    QCOMPARE(problem->offset, expected->offset);
    QCOMPARE(problem->detail, expected->detail);
}

// Asked again as the rules are edited: a mended half clears the problem,
// and a fault in either half shows whatever the other half was before.
void TestEngineRegex::problem_follows_each_change()
{
    using K = RegexProblem::Kind;
    const auto kind = [](const QString& pattern, const QString& replacement) {
        const std::optional<RegexProblem> problem = regex_problem(pattern, false, replacement);
        return problem ? int(problem->kind) : -1;
    };
    QCOMPARE(kind(u"(a)"_s, u"\\2"_s), int(K::MissingGroup));
    QCOMPARE(kind(u"(a)"_s, u"\\1"_s), -1);
    QCOMPARE(kind(u"(a"_s, u"\\1"_s), int(K::Pattern));
    QCOMPARE(kind(u"(a)(b)"_s, u"\\2"_s), -1);
    QCOMPARE(kind(u"(a)"_s, u"\\2"_s), int(K::MissingGroup));
    QCOMPARE(kind(u"(a)"_s, u"x\\"_s), int(K::Template));
    QCOMPARE(kind(u"(a)"_s, u"x"_s), -1);
}

void TestEngineRegex::problem_text_names_the_reason()
{
    using K = RegexProblem::Kind;
    QCOMPARE(regex_problem_text({K::Pattern, 4, u"missing closing parenthesis"_s}),
        u"正则表达式在位置 4 处无法编译：missing closing parenthesis；该步骤不改变名称"_s);
    QCOMPARE(regex_problem_text({K::MissingGroup, 1, u"3"_s}),
        u"替换模板引用了表达式中没有的分组 3；该步骤不改变名称"_s);
    QCOMPARE(regex_problem_text({K::Template, 2, {}}), u"替换模板在位置 2 处无效；该步骤不改变名称"_s);
}

QTEST_GUILESS_MAIN(TestEngineRegex)
#include "tst_engine_regex.moc"
