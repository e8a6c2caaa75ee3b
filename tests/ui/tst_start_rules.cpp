#include "core/engine/rule_modules.h"
#include "core/records/rule_file.h"
#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <QtTest>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

// The window and quorlin-cli start from the same rule set.
class TestStartRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void cli_starts_with_the_window_rules();
    void resetting_all_modules_returns_to_the_start_rules();
};

void TestStartRules::cli_starts_with_the_window_rules()
{
    WindowHarness h;
    QCOMPARE(h.w().engine.rules, start_rules());
    // What the panel shows, read back from its widgets.
    h.w().sync_rules_to_engine();
    const QByteArray window = rule_file_text(h.w().engine.rules);

    const ProcessResult cli = run_program(built_program(u"quorlin-cli"_s), {u"rules"_s});
    QCOMPARE(cli.exit_code, 0);
    QCOMPARE(cli.out, window);
    for (const char* member : {"\"numbering_type\": 8,", "\"case_mode\": 2,",
             "\"auto_date_format\": \"年月日\",", "\"folder_name_separator\": \"_\","})
        QVERIFY2(window.contains(member), member);
}

void TestStartRules::resetting_all_modules_returns_to_the_start_rules()
{
    WindowHarness h;
    h.w().numbering_check->setChecked(true);
    h.w().numbering_type->setCurrentIndex(14);
    h.w().folder_name_sep->setText(u"+"_s);
    h.w().action("reset_to_default")->trigger();
    h.w().sync_rules_to_engine();
    QCOMPARE(h.w().engine.rules, start_rules());
}

QTEST_MAIN(TestStartRules)
#include "tst_start_rules.moc"
