#include "core/engine/rename_engine.h"
#include "media_fixtures.h"
#include "support/temp_tree.h"

#include <QtTest>

using namespace quorlin;
using namespace quorlin::test;
using namespace media_fixtures;
using namespace Qt::StringLiterals;

namespace {

// The name step with the tag template `pattern`.
void use_template(RenameEngine& engine, const QString& pattern)
{
    engine.rules.name_enabled = true;
    engine.rules.name_mode = 4;
    engine.rules.name_fixed = pattern;
}

} // namespace

// The auto-date step's time taken and the name step's tag template, on
// photos and music files the test writes.
class TestMetadataNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void taken_time_data();
    void taken_time();
    void tag_template_data();
    void tag_template();
    void deferred_reading_notes_the_wait();
    void cache_follows_file_changes();

private:
    TempTree tree_;
    QString photo_;
    QString song_;
};

void TestMetadataNames::initTestCase()
{
    qputenv("TZ", "CST-8");
    QVERIFY(tree_.isValid());
    photo_ = tree_.at(u"IMG_4711.JPG"_s);
    QVERIFY(write_jpeg(photo_,
        {{u"Exif.Image.Make"_s, u"Kestrel"_s}, {u"Exif.Image.Model"_s, u"K/7\x01"_s},
            {u"Exif.Photo.LensModel"_s, u"50mm"_s},
            {u"Exif.Photo.DateTimeOriginal"_s, u"2021:07:04 09:08:07"_s},
            {u"Exif.Photo.SubSecTimeOriginal"_s, u"25"_s}},
        16, 9));
    song_ = tree_.at(u"track03.mp3"_s);
    QVERIFY(write_mp3(song_, {u"周杰伦"_s, u"叶惠美"_s, u"晴天/雨天"_s, u"流行"_s, 3, 2003}));
    // Modified 2024-12-08 09:05:03 local time.
    const QDateTime modified(QDate(2024, 12, 8), QTime(1, 5, 3), Qt::UTC);
    for (const QString& path : {photo_, song_})
        QVERIFY(TempTree::set_times(path, modified, modified));
}

void TestMetadataNames::taken_time_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("missing");

    QTest::newRow("photo, date") << u"IMG_4711.JPG"_s << u""_s << u"20210704_IMG_4711.JPG"_s << false;
    QTest::newRow("photo, sub-seconds and weekday") << u"IMG_4711.JPG"_s << u"%Y%m%d-%H%M%S.%f %a"_s
                                                    << u"20210704-090807.250000 Sun_IMG_4711.JPG"_s << false;
    QTest::newRow("song falls back to modification")
        << u"track03.mp3"_s << u"%Y%m%d-%H%M%S"_s << u"20241208-090503_track03.mp3"_s << true;
}

void TestMetadataNames::taken_time()
{
    QFETCH(QString, file);
    QFETCH(QString, custom);
    QFETCH(QString, expected);
    QFETCH(bool, missing);
    RenameEngine engine;
    engine.rules.auto_date_enabled = true;
    engine.rules.auto_date_mode = 4;
    engine.rules.auto_date_pos = 1;
    engine.rules.auto_date_custom = custom;
    QCOMPARE(engine.preview_rename(tree_.at(file)), expected);
    QCOMPARE(engine.preview_notes().taken_missing, missing);
    QVERIFY(!engine.preview_notes().metadata_pending);
}

void TestMetadataNames::tag_template_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("artist and title, slash from the tag")
        << u"track03.mp3"_s << u"{artist} - {title}"_s << u"周杰伦 - 晴天_雨天.mp3"_s;
    QTest::newRow("padded track, album, year, genre")
        << u"track03.mp3"_s << u"{track:02}.{album} ({year}, {genre})"_s << u"03.叶惠美 (2003, 流行).mp3"_s;
    QTest::newRow("plain and wide padding")
        << u"track03.mp3"_s << u"{track}|{track:004}"_s << u"3|0003.mp3"_s;
    QTest::newRow("camera, control character from the tag")
        << u"IMG_4711.JPG"_s << u"{make} {model} {lens}"_s << u"Kestrel K_7_ 50mm.JPG"_s;
    QTest::newRow("size and taken") << u"IMG_4711.JPG"_s << u"{width}x{height} {taken} {taken:%H.%M.%S}"_s
                                    << u"16x9 2021-07-04 09.08.07.JPG"_s;
    QTest::newRow("fields the file lacks are empty")
        << u"track03.mp3"_s << u"[{make}{taken}{width}]{title}"_s << u"[]晴天_雨天.mp3"_s;
    QTest::newRow("doubled braces") << u"IMG_4711.JPG"_s << u"{{{make}}}"_s << u"{Kestrel}.JPG"_s;
    QTest::newRow("no fields") << u"IMG_4711.JPG"_s << u"fixed"_s << u"fixed.JPG"_s;
    for (const QString& bad : {u"{artist"_s, u"a}b"_s, u"{composer}"_s, u"{track:xx}"_s, u"{title:02}"_s,
             u"{taken:%Q}"_s, u"{ti{tle}"_s})
        QTest::addRow("unchanged: %s", qPrintable(bad)) << u"track03.mp3"_s << bad << u"track03.mp3"_s;
}

void TestMetadataNames::tag_template()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    RenameEngine engine;
    use_template(engine, pattern);
    QCOMPARE(engine.preview_rename(tree_.at(file)), expected);
}

void TestMetadataNames::deferred_reading_notes_the_wait()
{
    RenameEngine engine;
    use_template(engine, u"{artist} {make}"_s);
    engine.metadata_reading = MetadataReading::Deferred;
    engine.preview_rename(song_);
    const PreviewNotes notes = engine.preview_notes();
    QVERIFY(notes.metadata_pending);
    QCOMPARE(notes.wanted, PHOTO_METADATA | AUDIO_TAGS);
    engine.metadata_cache->read(song_, notes.identity, notes.wanted);
    QCOMPARE(engine.preview_rename(song_), u"周杰伦 .mp3"_s);
    QVERIFY(!engine.preview_notes().metadata_pending);
}

void TestMetadataNames::cache_follows_file_changes()
{
    const QString path = tree_.at(u"retagged.mp3"_s);
    QVERIFY(write_mp3(path, {u"First"_s, {}, {}, {}, 0, 0}));
    RenameEngine engine;
    use_template(engine, u"{artist}"_s);
    QCOMPARE(engine.preview_rename(path), u"First.mp3"_s);
    QVERIFY(set_audio_fields(path, {u"Second one"_s, {}, {}, {}, 0, 0}));
    QCOMPARE(engine.preview_rename(path), u"Second one.mp3"_s);
}

QTEST_GUILESS_MAIN(TestMetadataNames)
#include "tst_metadata_names.moc"
