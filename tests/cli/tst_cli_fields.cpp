#include "core/records/rule_file.h"
#include "support/temp_tree.h"

#include <QtTest>

#include <map>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

// quorlin-cli fields and the names of the choice fields that --set takes.
class TestCliFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lists_every_field_data();
    void lists_every_field();
    void every_choice_name_sets_its_code();
    void unknown_name_names_the_allowed_ones_data();
    void unknown_name_names_the_allowed_ones();
    void numbers_still_set_choices();

private:
    static ProcessResult cli(const QStringList& args)
    {
        return run_program(built_program(u"quorlin-cli"_s), args);
    }
};

void TestCliFields::lists_every_field_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("flag") << QByteArray("regex_enabled\tflag\tfalse\ttrue, false");
    QTest::newRow("number") << QByteArray("remove_first_n\tnumber\t0\t-2147483648 to 2147483647");
    QTest::newRow("text") << QByteArray("folder_name_separator\ttext\t_\tany text");
    QTest::newRow("case") << QByteArray(
        "case_mode\tchoice\tupper\t0 none, 1 lower, 2 upper, 3 title, 4 sentence, 5 invert");
    QTest::newRow("numbering type") << QByteArray(
        "numbering_type\tchoice\tdecimal\t0 binary, 1 base-3, 2 base-4, 3 base-5, 4 base-6, "
        "5 base-7, 6 octal, 7 base-9, 8 decimal, 9 base-11, 10 base-12, 11 base-13, "
        "12 base-14, 13 base-15, 14 hex, 15 upper-letters, 16 lower-letters");
    QTest::newRow("date source") << QByteArray(
        "auto_date_mode\tchoice\tcreated\t0 created, 1 modified, 2 accessed, 3 now, 4 taken");
}

void TestCliFields::lists_every_field()
{
    QFETCH(QByteArray, line);
    const ProcessResult r = cli({u"fields"_s});
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out.count('\n'), 71);
    QVERIFY2(QByteArray('\n' + r.out).contains(QByteArray('\n' + line + '\n')), r.out.constData());
}

// Every name `fields` lists is taken by --set and gives its code; one run
// per code sets that code's name in every field that has it.
void TestCliFields::every_choice_name_sets_its_code()
{
    const ProcessResult listed = cli({u"fields"_s});
    QCOMPARE(listed.exit_code, 0);
    std::map<int, std::map<QByteArray, QByteArray>> names_by_code; // code -> field -> name
    int choice_fields = 0;
    for (const QByteArray& line : listed.out.trimmed().split('\n')) {
        const QList<QByteArray> columns = line.split('\t');
        QCOMPARE(columns.size(), 4);
        if (columns[1] != "choice")
            continue;
        ++choice_fields;
        for (const QByteArray& entry : columns[3].split(',')) {
            const QList<QByteArray> code_name = entry.trimmed().split(' ');
            QCOMPARE(code_name.size(), 2);
            names_by_code[code_name[0].toInt()][columns[0]] = code_name[1];
        }
    }
    QCOMPARE(choice_fields, 13);
    QCOMPARE(names_by_code.size(), std::size_t(17));

    for (const auto& [code, names] : names_by_code) {
        QStringList args {u"rules"_s};
        for (const auto& [field, name] : names)
            args << u"--set"_s << QString::fromLatin1(field + '=' + name);
        const ProcessResult r = cli(args);
        QCOMPARE(r.exit_code, 0);
        QString error;
        const auto rules = parse_rule_file(r.out, &error);
        QVERIFY2(rules.has_value(), qPrintable(error));
        for (const auto& [field, name] : names) {
            const QByteArray member = "\n  \"" + field + "\": " + QByteArray::number(code) + ',';
            QVERIFY2(r.out.contains(member), QByteArray(field + '=' + name).constData());
        }
    }
}

void TestCliFields::unknown_name_names_the_allowed_ones_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("allowed");
    QTest::newRow("case") << u"case_mode=shout"_s
                          << QByteArray("case_mode takes one of none, lower, upper, title, sentence, invert");
    QTest::newRow("upper case name") << u"ext_mode=LOWER"_s
                                     << QByteArray("same, lower, upper, title, fixed, extra, remove");
    QTest::newRow("empty") << u"folder_name_pos="_s << QByteArray("none, prefix, suffix");
    QTest::newRow("plain number field") << u"remove_first_n=none"_s << QByteArray("a whole number");
}

void TestCliFields::unknown_name_names_the_allowed_ones()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, allowed);
    const ProcessResult r = cli({u"rules"_s, u"--set"_s, setting});
    QCOMPARE(r.exit_code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(allowed), r.err.constData());
}

// Scripts written for the codes keep working, a code this version does not
// name included.
void TestCliFields::numbers_still_set_choices()
{
    const ProcessResult r
        = cli({u"rules"_s, u"--set"_s, u"case_mode=5"_s, u"--set"_s, u"numbering_type=40"_s});
    QCOMPARE(r.exit_code, 0);
    QVERIFY(r.out.contains("\n  \"case_mode\": 5,\n"));
    QVERIFY(r.out.contains("\n  \"numbering_type\": 40,\n"));
}

QTEST_GUILESS_MAIN(TestCliFields)
#include "tst_cli_fields.moc"
