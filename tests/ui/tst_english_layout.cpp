#include "core/base/core_messages.h"
#include "core/fs/file_types.h"
#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "support/ui/layout_checks.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

// The English window at its start size: no text is cut.
class TestEnglishLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void every_text_fits_its_widget();
    void table_columns_fit_headers_and_types();
    void rules_panel_fits_start_width();
};

void TestEnglishLayout::initTestCase()
{
    use_temporary_home();
    qputenv("QUORLIN_LANG", "en");
    QVERIFY(install_translations(*qApp, interface_language(data_folder())));
}

void TestEnglishLayout::every_text_fits_its_widget()
{
    WindowHarness h;
    const QStringList cut = cut_texts_at_start_size(h.w());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestEnglishLayout::table_columns_fit_headers_and_types()
{
    WindowHarness h;
    const QTableView* table = h.w().file_table;
    const QFontMetrics metrics = table->fontMetrics();
    for (int column = 0; column < COLUMN_COUNT - 1; ++column) {
        const QString header = table->model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(table->columnWidth(column) > metrics.horizontalAdvance(header), qPrintable(header));
    }
    // A folder's size while it is measured, with the cell's margins.
    const QString measuring = QCoreApplication::translate("quorlin::FileTableModel", "计算中...");
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    QVERIFY2(table->columnWidth(COLUMN_SIZE) >= metrics.horizontalAdvance(measuring) + margins,
        qPrintable(measuring));
    QCOMPARE(get_file_type_description(u"README.md"_s), u"Markdown document"_s);
    for (const QString& type : known_file_types())
        QVERIFY2(table->columnWidth(COLUMN_TYPE) > metrics.horizontalAdvance(type), qPrintable(type));
    // The rename's outcomes, however narrow the rest of the table leaves the
    // last column: without the stretch it has its own width.
    table->horizontalHeader()->setStretchLastSection(false);
    for (const CoreText outcome :
        {CoreText::SuccessStatus, CoreText::UnchangedStatus, CoreText::TargetExistsStatus}) {
        const QString text = shown_message(core_text(outcome));
        QVERIFY2(table->horizontalHeader()->sectionSize(COLUMN_STATUS)
                >= metrics.horizontalAdvance(text) + margins,
            qPrintable(text));
    }
}

void TestEnglishLayout::rules_panel_fits_start_width()
{
    // Every module is in view side to side; only the rows scroll.
    WindowHarness h;
    show_at_start_size(h.w());
    const QScrollArea* scroll = h.w().rules_scroll;
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->widget()->findChildren<ResetableGroupBox*>().size(), 13);
    const QStringList out = modules_out_of_view(*scroll);
    QVERIFY2(out.isEmpty(), qPrintable(out.join(u'\n')));
}

QTEST_MAIN(TestEnglishLayout)
#include "tst_english_layout.moc"
