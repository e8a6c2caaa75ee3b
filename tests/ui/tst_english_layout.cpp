#include "core/fs/file_types.h"
#include "core/records/config_manager.h"
#include "core/records/interface_language.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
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
    // The start size, which the offscreen screen is too small for.
    h.w().resize(1200, 800);
    QCoreApplication::processEvents();
    QCOMPARE(h.w().size(), QSize(1200, 800));
    QStringList cut;
    const auto check = [&](const QWidget* widget, const QString& text, int needed) {
        if (!text.isEmpty() && widget->width() < needed)
            cut << u"%1 \"%2\": %3 < %4"_s.arg(widget->objectName(), text).arg(widget->width()).arg(needed);
    };
    for (const QAbstractButton* button : h.w().findChildren<QAbstractButton*>()) {
        // The modules' "?" and "R" keep their small fixed size.
        if (button->isVisibleTo(&h.w()) && button->minimumWidth() != button->maximumWidth())
            check(button, button->text(), button->sizeHint().width());
    }
    for (const QLabel* label : h.w().findChildren<QLabel*>()) {
        if (label->isVisibleTo(&h.w()) && !label->wordWrap())
            check(label, label->text(), label->sizeHint().width());
    }
    // A fixed-width edit's frame and margins take more than 12 pixels.
    constexpr int EDIT_CHROME = 16;
    for (const QLineEdit* edit : h.w().findChildren<QLineEdit*>()) {
        if (edit->isVisibleTo(&h.w()) && edit->maximumWidth() == edit->minimumWidth())
            check(edit, edit->placeholderText(),
                edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + EDIT_CHROME);
    }
    for (const QGroupBox* box : h.w().findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&h.w()))
            check(box, box->title(), box->minimumSizeHint().width());
    }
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
    QCOMPARE(get_file_type_description(u"README.md"_s), u"Markdown document"_s);
    for (const QString& type : known_file_types())
        QVERIFY2(table->columnWidth(COLUMN_TYPE) > metrics.horizontalAdvance(type), qPrintable(type));
}

void TestEnglishLayout::rules_panel_fits_start_width()
{
    // Every module is in view side to side; only the rows scroll.
    WindowHarness h;
    h.w().resize(1200, 800);
    QCoreApplication::processEvents();
    const QScrollArea* scroll = h.w().rules_scroll;
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    const QList<ResetableGroupBox*> modules = scroll->widget()->findChildren<ResetableGroupBox*>();
    QCOMPARE(modules.size(), 13);
    const int view_width = scroll->viewport()->width();
    for (const ResetableGroupBox* module : modules) {
        const int left = module->mapTo(scroll->viewport(), QPoint(0, 0)).x();
        QVERIFY2(left >= 0 && left + module->width() <= view_width,
            qPrintable(u"%1 at %2 + %3 of %4"_s.arg(module->title())
                           .arg(left)
                           .arg(module->width())
                           .arg(view_width)));
    }
}

QTEST_MAIN(TestEnglishLayout)
#include "tst_english_layout.moc"
