#include "core/records/rule_file.h"
#include "support/temp_tree.h"

#include <QtTest>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

class TestCliRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void prints_the_rule_file_layout();
    void values_are_taken_verbatim_data();
    void values_are_taken_verbatim();
    void rule_file_members_it_lacks_take_the_record_defaults();
};

// The output is a rule file byte for byte: it starts and ends as one, the
// rule file given is the base and --set wins over it.
void TestCliRules::prints_the_rule_file_layout()
{
    TempTree files;
    const QString rules
        = files.file(u"base.json"_s, "{\"add_prefix\": \"from file\", \"folder_name_levels\": 7}");
    const ProcessResult r = run_program(built_program(u"quorlin-cli"_s),
        {u"rules"_s, u"--rules"_s, rules, u"--set"_s, u"folder_name_levels=3"_s, u"--set"_s, u"case_mode=4"_s,
            u"--set"_s, u"regex_enabled=true"_s});
    QCOMPARE(r.exit_code, 0);
    QVERIFY(r.out.startsWith("{\n  \"regex_enabled\": true,\n  \"regex_pattern\": \"\",\n"));
    QVERIFY(r.out.endsWith(",\n  \"folder_name_separator\": \"\",\n  \"folder_name_levels\": 3\n}"));
    QVERIFY(r.out.contains("\n  \"add_prefix\": \"from file\",\n"));
    QVERIFY(r.out.contains("\n  \"case_mode\": 4,\n"));
    QCOMPARE(r.out.count('\n'), 70);
}

void TestCliRules::values_are_taken_verbatim_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("equals sign in a text") << u"add_prefix=a=b"_s << QByteArray("  \"add_prefix\": \"a=b\",");
    QTest::newRow("empty text") << u"auto_date_connect="_s << QByteArray("  \"auto_date_connect\": \"\",");
    QTest::newRow("quotes, backslash, CJK")
        << u"add_suffix= \"终\" \\"_s << QByteArray("  \"add_suffix\": \" \\\"\xe7\xbb\x88\\\" \\\\\",");
    QTest::newRow("negative number") << u"numbering_start=-2147483648"_s
                                     << QByteArray("  \"numbering_start\": -2147483648,");
    QTest::newRow("false flag") << u"ext_enabled=false"_s << QByteArray("  \"ext_enabled\": false,");
}

void TestCliRules::values_are_taken_verbatim()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, line);
    const ProcessResult r = run_program(built_program(u"quorlin-cli"_s), {u"rules"_s, u"--set"_s, setting});
    QCOMPARE(r.exit_code, 0);
    QVERIFY2(r.out.contains(QByteArray('\n' + line + '\n')), r.out.constData());
    QString error;
    QVERIFY2(parse_rule_file(r.out, &error).has_value(), qPrintable(error));
}

// Unlike the start without a rule file: binary numbering, no case change.
void TestCliRules::rule_file_members_it_lacks_take_the_record_defaults()
{
    TempTree files;
    const ProcessResult r = run_program(
        built_program(u"quorlin-cli"_s), {u"rules"_s, u"--rules"_s, files.file(u"empty.json"_s, "{}")});
    QCOMPARE(r.exit_code, 0);
    for (const char* member : {"\"numbering_type\": 0,", "\"case_mode\": 0,",
             "\"auto_date_format\": \"YMD\",", "\"folder_name_separator\": \"\","})
        QVERIFY2(r.out.contains(member), member);
}

QTEST_GUILESS_MAIN(TestCliRules)
#include "tst_cli_rules.moc"
