#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "support/ui/layout_checks.h"
#include "support/ui/window_harness.h"
#include "ui/widgets/resetable_group_box.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// The Chinese window at its start size: no text is cut or covered. The
// language is fixed for a run, so the English window has its own program.
class TestChineseLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void every_text_fits_its_widget();
};

void TestChineseLayout::initTestCase()
{
    use_temporary_home();
    qputenv("QUORLIN_LANG", "zh");
    QVERIFY(install_translations(*qApp, interface_language(data_folder())));
}

void TestChineseLayout::every_text_fits_its_widget()
{
    WindowHarness h;
    QCOMPARE(h.w().regex_check->title(), u"正则(1)"_s);
    const QStringList cut = cut_texts_at_start_size(h.w());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestChineseLayout)
#include "tst_chinese_layout.moc"
