#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_pass.h"
#include "ui/widgets/resetable_group_box.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

constexpr int FILES = 6000;

struct PreviewFixture {
    WindowHarness h;
    PreviewPass* pass = nullptr;

    PreviewFixture()
    {
        QSignalSpy loaded(&h.w(), &MainWindow::load_finished);
        h.w().load_folder(numbered_files(FILES).path(), false);
        if (loaded.isEmpty())
            loaded.wait(10000);
        h.w().sort_files(u"name"_s);
        pass = h.w().findChild<PreviewPass*>(u"preview_pass"_s);
        h.w().replace_find->setText(u"f"_s);
        h.w().replace_check->setChecked(true);
    }
    // The new names that are not `expected` + the row's number.
    QStringList wrong_names(const QString& expected) const
    {
        QStringList wrong;
        const QStringList names = h.column(1);
        for (int row = 0; row < names.size(); ++row) {
            const QString want = expected + u"%1.txt"_s.arg(row, 4, 10, QChar(u'0'));
            if (names.at(row) != want)
                wrong << names.at(row);
        }
        return wrong;
    }
};

} // namespace

class TestBackgroundPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void visible_rows_first_then_the_whole_column();
    void overtaken_pass_never_writes_its_names();
    void close_during_pass();
    void pass_ends_with_its_rows_data();
    void pass_ends_with_its_rows();
    void numbering_restarts_in_each_folder();
};

void TestBackgroundPreview::visible_rows_first_then_the_whole_column()
{
    PreviewFixture f;
    QVERIFY(f.pass->running() || f.wrong_names(QString()).isEmpty());
    QTRY_VERIFY(!f.pass->running());
    f.h.w().replace_with->setText(u"A"_s);
    QVERIFY(f.pass->running());
    // The rows in view show the new names before the pass has ended.
    QCOMPARE(f.h.cell(0, 1), u"A0000.txt"_s);
    QTRY_VERIFY(!f.pass->running());
    QCOMPARE(f.wrong_names(u"A"_s), QStringList());
}

void TestBackgroundPreview::overtaken_pass_never_writes_its_names()
{
    PreviewFixture f;
    QTRY_VERIFY(!f.pass->running());
    QSignalSpy delivered(f.pass, &PreviewPass::finished);
    f.h.w().replace_with->setText(u"A"_s);
    f.h.w().replace_with->setText(u"B"_s);
    QTRY_VERIFY(!f.pass->running());
    QTest::qWait(100);
    // Only the newer pass delivers its names.
    QCOMPARE(delivered.size(), 1);
    QCOMPARE(f.wrong_names(u"B"_s), QStringList());
}

void TestBackgroundPreview::close_during_pass()
{
    PreviewFixture f;
    QTRY_VERIFY(!f.pass->running());
    QSignalSpy delivered(f.pass, &PreviewPass::finished);
    f.h.w().replace_with->setText(u"A"_s);
    QVERIFY(f.pass->running());
    f.h.w().close();
    QVERIFY(!f.pass->running());
    QTest::qWait(200);
    QCOMPARE(delivered.size(), 0);
}

// A pass over rows that are gone stops at once instead of keeping the cores busy.
void TestBackgroundPreview::pass_ends_with_its_rows_data()
{
    QTest::addColumn<bool>("load_another");
    QTest::newRow("list cleared") << false;
    QTest::newRow("another folder loading") << true;
}

void TestBackgroundPreview::pass_ends_with_its_rows()
{
    QFETCH(bool, load_another);
    PreviewFixture f;
    QTRY_VERIFY(!f.pass->running());
    f.h.w().replace_with->setText(u"A"_s);
    QVERIFY(f.pass->running());
    TempTree other;
    other.file(u"x.txt"_s);
    if (load_another) {
        f.h.w().load_entries_at_once = 0;
        f.h.w().load_folder(other.path(), false);
        QVERIFY(f.h.w().is_loading());
    } else {
        f.h.w().clear_file_list();
    }
    QVERIFY(!f.pass->running());
}

// The rows in view and the worker threads number each folder on its own.
void TestBackgroundPreview::numbering_restarts_in_each_folder()
{
    PreviewFixture f;
    TempTree other;
    QVERIFY(f.h.drop({other.file(u"x.txt"_s), other.file(u"y.txt"_s)}));
    QTRY_VERIFY(!f.pass->running());
    f.h.w().file_table->scrollToBottom();
    f.h.w().numbering_folder->setChecked(true);
    f.h.w().numbering_mode->setCurrentIndex(1);
    f.h.w().numbering_separator->setText(u"_"_s);
    f.h.w().numbering_check->setChecked(true);
    QVERIFY(f.pass->running());
    const QStringList expected {u"6000_5999.txt"_s, u"1_x.txt"_s, u"2_y.txt"_s};
    QCOMPARE(f.h.column(1).mid(FILES - 1), expected);
    QTRY_VERIFY(!f.pass->running());
    QCOMPARE(f.h.column(1).mid(FILES - 1), expected);
    QCOMPARE(f.h.cell(0, 1), u"1_0000.txt"_s);
}

QTEST_MAIN(TestBackgroundPreview)
#include "tst_background_preview.moc"
