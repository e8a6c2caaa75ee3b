#include "core/meta/metadata_reader.h"
#include "media_fixtures.h"
#include "support/temp_tree.h"
#include "support/ui/window_harness.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/main_window/preview_conflicts.h"
#include "ui/main_window/table_columns.h"
#include "ui/widgets/resetable_group_box.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;
using namespace media_fixtures;

namespace {

const QString READING = u"读取中…"_s;

void type_into(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

bool any_reading(WindowHarness& h)
{
    return h.column(1).contains(READING);
}

// A folder loaded and 文件(2)'s tag template typed into it.
void type_template(WindowHarness& h, const QString& folder, const QString& pattern)
{
    h.w().load_folder(folder);
    h.w().name_check->setChecked(true);
    h.w().name_mode->setCurrentIndex(4);
    type_into(h.w().name_fixed, pattern);
}

} // namespace

// The new-name column while photo dates and music tags are read off the GUI thread.
class TestMetadataPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fifth_items_exist();
    void taken_time_and_its_fallback_mark();
    void keystroke_while_reading_shows_no_stale_name();
    void selection_while_reading_keeps_other_rows();
    void conflicts_marked_once_every_name_is_read();
    void marks_of_the_last_pass_leave_while_names_are_read();
    void clearing_the_list_drops_the_answers_on_their_way();

private:
    TempTree songs_;
};

void TestMetadataPreview::initTestCase()
{
    use_temporary_home();
    QVERIFY(songs_.isValid());
    for (int i = 0; i < 300; ++i) {
        const QString name = u"song%1.mp3"_s.arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(write_mp3(songs_.at(name), {u"歌手"_s, {}, u"曲%1"_s.arg(i), {}, unsigned(i + 1), 0}));
    }
}

void TestMetadataPreview::fifth_items_exist()
{
    WindowHarness h;
    QCOMPARE(h.w().auto_date_mode->count(), 5);
    QCOMPARE(h.w().auto_date_mode->itemText(4), u"拍摄时间"_s);
    QCOMPARE(h.w().name_mode->count(), 5);
    QCOMPARE(h.w().name_mode->itemText(4), u"标签模板"_s);
}

void TestMetadataPreview::taken_time_and_its_fallback_mark()
{
    TempTree tree;
    const QString photo = tree.at(u"a_photo.jpg"_s);
    QVERIFY(write_jpeg(photo, {{u"Exif.Photo.DateTimeOriginal"_s, u"2021:07:04 09:08:07"_s}}));
    const QString plain = tree.file(u"b_plain.txt"_s, "text");
    const QDateTime modified(QDate(2024, 3, 5), QTime(14, 7, 30));
    QVERIFY(TempTree::set_times(plain, modified, modified));

    WindowHarness h;
    h.w().load_folder(tree.path());
    h.w().auto_date_check->setChecked(true);
    h.w().auto_date_type->setCurrentIndex(1);
    h.w().auto_date_mode->setCurrentIndex(4);
    QTRY_VERIFY(!any_reading(h));
    const TableCellView photo_name = h.item(int(h.row_paths().indexOf(photo)), 1);
    const TableCellView plain_name = h.item(int(h.row_paths().indexOf(plain)), 1);
    QCOMPARE(photo_name.text(), u"20210704_a_photo.jpg"_s);
    QCOMPARE(photo_name.toolTip(), QString());
    QCOMPARE(plain_name.text(), u"20240305_b_plain.txt"_s);
    QCOMPARE(plain_name.toolTip(), u"无拍摄时间，使用修改时间"_s);
    QVERIFY(plain_name.font().italic());
}

void TestMetadataPreview::keystroke_while_reading_shows_no_stale_name()
{
    WindowHarness h;
    type_template(h, songs_.path(), u"{track:03}"_s);
    // The answers to the passes of the keys above are still on their way.
    type_into(h.w().name_fixed, u" {title}"_s);
    // songNNN.mp3 holds track NNN + 1 and title 曲NNN.
    QStringList expected;
    for (const QString& path : h.row_paths()) {
        const int i = QFileInfo(path).completeBaseName().mid(4).toInt();
        expected << u"%1 曲%2.mp3"_s.arg(i + 1, 3, 10, QLatin1Char('0')).arg(i);
    }
    QSet<QString> allowed(expected.cbegin(), expected.cend());
    allowed << READING;
    QElapsedTimer waited;
    waited.start();
    do {
        for (const QString& shown : h.column(1))
            QVERIFY2(allowed.contains(shown), qPrintable(shown));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (any_reading(h) && waited.elapsed() < 10000);
    QCOMPARE(h.column(1), expected);
}

void TestMetadataPreview::selection_while_reading_keeps_other_rows()
{
    WindowHarness h;
    type_template(h, songs_.path(), u"{artist}"_s);
    h.click(1);
    h.w().confirm_selection();
    QTRY_VERIFY(!any_reading(h));
    const QStringList shown = h.column(1);
    QCOMPARE(shown.at(1), u"歌手.mp3"_s);
    for (int row : {0, 2, 150, 299})
        QCOMPARE(shown.at(row), h.cell(row, 0));
}

void TestMetadataPreview::conflicts_marked_once_every_name_is_read()
{
    TempTree tree;
    for (const QString& name : {u"a.mp3"_s, u"b.mp3"_s, u"c.mp3"_s})
        QVERIFY(write_mp3(tree.at(name), {name == u"c.mp3"_s ? u"独唱"_s : u"合唱"_s, {}, {}, {}, 0, 0}));
    WindowHarness h;
    type_template(h, tree.path(), u"{artist}"_s);
    QTRY_VERIFY(!any_reading(h) && !h.w().preview_conflicts->checking());
    QStringList marked = h.column(COLUMN_STATUS);
    marked.removeAll(QString());
    QCOMPARE(marked.size(), 1);
}

void TestMetadataPreview::marks_of_the_last_pass_leave_while_names_are_read()
{
    TempTree tree;
    for (const QString& name : {u"a.mp3"_s, u"b.mp3"_s})
        QVERIFY(write_mp3(tree.at(name), {name == u"a.mp3"_s ? u"甲"_s : u"乙"_s, {}, {}, {}, 0, 0}));
    WindowHarness h;
    type_template(h, tree.path(), u"x"_s);
    QTRY_VERIFY(!h.w().preview_conflicts->checking());
    QCOMPARE(h.column(COLUMN_STATUS), (QStringList {QString(), u"重名: 第 1 行"_s}));
    h.w().name_fixed->setText(u"{artist}"_s);
    QTRY_VERIFY(!any_reading(h) && !h.w().preview_conflicts->checking());
    QCOMPARE(h.column(1), (QStringList {u"甲.mp3"_s, u"乙.mp3"_s}));
    QCOMPARE(h.column(COLUMN_STATUS), (QStringList {QString(), QString()}));
}

void TestMetadataPreview::clearing_the_list_drops_the_answers_on_their_way()
{
    WindowHarness h;
    // No event is handled while typing: every answer of the last pass is still to come.
    type_template(h, songs_.path(), u"{title}"_s);
    QVERIFY(any_reading(h));
    h.w().clear_file_list();
    // Rows added without a pass of their own, in the places of the songs.
    TempTree plain;
    for (int i = 0; i < 300; ++i)
        h.w().add_file_to_table(plain.file(u"plain%1.txt"_s.arg(i, 3, 10, QLatin1Char('0'))));
    int changed = 0;
    connect(h.w().file_rows, &QAbstractItemModel::dataChanged, this, [&changed] { ++changed; });
    h.w().metadata_reader->wait();
    QCoreApplication::processEvents();
    QCOMPARE(changed, 0);
    QCOMPARE(h.column(1), h.column(0));
}

QTEST_MAIN(TestMetadataPreview)
#include "tst_metadata_preview.moc"
