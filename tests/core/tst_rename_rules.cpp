#include "core/engine/rename_rules.h"

#include <QtTest>

using namespace quorlin;

class TestRenameRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void field_table_matches_record();
    void defaults();
};

// The table drives the rule-file layout, so its order and kinds must match
// the record's declaration.
void TestRenameRules::field_table_matches_record()
{
    const auto& fields = rule_fields();
    QCOMPARE(fields.size(), std::size_t(71));
    QCOMPARE(QString::fromLatin1(fields.front().name), QStringLiteral("regex_enabled"));
    QCOMPARE(QString::fromLatin1(fields[54].name), QStringLiteral("case_mode"));
    QCOMPARE(fields[54].kind, RuleFieldKind::Case);
    QCOMPARE(QString::fromLatin1(fields[68].name), QStringLiteral("folder_name_levels"));
    QVERIFY(!fields[68].later);
    // Added later: written only when it differs from its default.
    QCOMPARE(QString::fromLatin1(fields[69].name), QStringLiteral("regex_include_ext"));
    QVERIFY(fields[69].later);
    QCOMPARE(QString::fromLatin1(fields.back().name), QStringLiteral("numbering_folder"));
    QVERIFY(fields.back().later);
    for (const RuleField& f : fields) {
        const int set = int(f.flag != nullptr) + int(f.number != nullptr) + int(f.text != nullptr)
            + int(f.case_mode != nullptr);
        QCOMPARE(set, 1);
        QCOMPARE(find_rule_field(QString::fromLatin1(f.name)), &f);
    }
    QVERIFY(find_rule_field(u"no_such_field") == nullptr);
}

void TestRenameRules::defaults()
{
    const RenameRules r;
    QCOMPARE(r.auto_date_format, QStringLiteral("YMD"));
    QCOMPARE(r.auto_date_connect, QStringLiteral("_"));
    QCOMPARE(r.numbering_start, 1);
    QCOMPARE(r.numbering_increment, 1);
    QCOMPARE(r.folder_name_levels, 1);
    QCOMPARE(r.case_mode, CaseMode::NONE);
    QVERIFY(!r.regex_enabled);
    QVERIFY(r.regex_pattern.isEmpty());
}

QTEST_GUILESS_MAIN(TestRenameRules)
#include "tst_rename_rules.moc"
