#include "core/meta/file_metadata.h"
#include "core/meta/library_messages.h"
#include "media_fixtures.h"
#include "support/temp_tree.h"

#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using namespace media_fixtures;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<TakenTime>)

namespace {

QStringList library_messages;

void collect_message(LibraryMessageLevel, const QString& message)
{
    library_messages << message;
}

// What the process writes to its error stream while `work` runs.
template <typename Work> QByteArray error_output_of(Work work)
{
    std::fflush(stderr);
    char name[] = "/tmp/quorlin_stderr_XXXXXX";
    const int capture = ::mkstemp(name);
    const int saved = ::dup(2);
    ::dup2(capture, 2);
    work();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(capture);
    const QByteArray out = read_bytes(QString::fromLocal8Bit(name));
    ::unlink(name);
    return out;
}

const PhotoKeys CAMERA {
    {QStringLiteral("Exif.Image.Make"), QStringLiteral("Kestrel  ")},
    {QStringLiteral("Exif.Image.Model"), QStringLiteral("K-7 Mark II")},
    {QStringLiteral("Exif.Photo.LensModel"), QStringLiteral("24-70mm F2.8")},
    {QStringLiteral("Exif.Photo.DateTimeOriginal"), QStringLiteral("2021:07:04 09:08:07")},
    {QStringLiteral("Exif.Photo.SubSecTimeOriginal"), QStringLiteral("25")},
};

} // namespace

// Reading photo metadata and audio tags from files the test writes, and
// files that are damaged or lie about what they are.
class TestFileMetadata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { library_messages.clear(); }
    void photo_fields();
    void taken_sources_data();
    void taken_sources();
    void audio_fields_data();
    void audio_fields();
    void bad_files_data();
    void bad_files();

private:
    TempTree tree_;
};

void TestFileMetadata::initTestCase()
{
    QVERIFY(tree_.isValid());
    set_library_message_sink(collect_message);
}

void TestFileMetadata::photo_fields()
{
    const QString path = tree_.at(QStringLiteral("camera.jpg"));
    QVERIFY(write_jpeg(path, CAMERA, 12, 5));
    const FileMetadata m = read_file_metadata(path, PHOTO_METADATA);
    QCOMPARE(m.read, PHOTO_METADATA);
    QCOMPARE(m.photo.make, QStringLiteral("Kestrel"));
    QCOMPARE(m.photo.model, QStringLiteral("K-7 Mark II"));
    QCOMPARE(m.photo.lens, QStringLiteral("24-70mm F2.8"));
    QCOMPARE(m.photo.width, 12);
    QCOMPARE(m.photo.height, 5);
    QCOMPARE(m.photo.taken, std::optional(TakenTime {2021, 7, 4, 9, 8, 7, 250000}));
    // Only the kinds asked for are read.
    QCOMPARE(read_file_metadata(path, AUDIO_TAGS).photo.make, QString());
}

void TestFileMetadata::taken_sources_data()
{
    QTest::addColumn<PhotoKeys>("keys");
    QTest::addColumn<std::optional<TakenTime>>("taken");

    const QString original = QStringLiteral("Exif.Photo.DateTimeOriginal");
    const QString digitized = QStringLiteral("Exif.Photo.DateTimeDigitized");
    const QString xmp_created = QStringLiteral("Xmp.photoshop.DateCreated");
    const QString xmp_create = QStringLiteral("Xmp.xmp.CreateDate");
    QTest::newRow("original before digitized")
        << PhotoKeys {{digitized, QStringLiteral("2020:01:01 00:00:00")},
               {original, QStringLiteral("2019:12:31 23:59:58")}}
        << std::optional(TakenTime {2019, 12, 31, 23, 59, 58});
    QTest::newRow("digitized with its sub-seconds")
        << PhotoKeys {{digitized, QStringLiteral("2020:02:29 12:00:01")},
               {QStringLiteral("Exif.Photo.SubSecTimeDigitized"), QStringLiteral("1234567")}}
        << std::optional(TakenTime {2020, 2, 29, 12, 0, 1, 123456});
    QTest::newRow("blank EXIF date, then XMP")
        << PhotoKeys {{original, QStringLiteral("    :  :     :  :  ")},
               {xmp_created, QStringLiteral("2018-03-04T05:06:07.5+02:00")}}
        << std::optional(TakenTime {2018, 3, 4, 5, 6, 7, 500000});
    QTest::newRow("zero EXIF date, then XMP create date") << PhotoKeys {
        {original, QStringLiteral("0000:00:00 00:00:00")},
        {xmp_create, QStringLiteral("2017-08-09T10:11")}} << std::optional(TakenTime {2017, 8, 9, 10, 11, 0});
    QTest::newRow("XMP date only") << PhotoKeys {{xmp_created, QStringLiteral("2016-05-06")}}
                                   << std::optional(TakenTime {2016, 5, 6});
    QTest::newRow("modification date is not the time taken")
        << PhotoKeys {{QStringLiteral("Exif.Image.DateTime"), QStringLiteral("2015:01:01 00:00:00")}}
        << std::optional<TakenTime>();
    QTest::newRow("no metadata") << PhotoKeys {} << std::optional<TakenTime>();
}

void TestFileMetadata::taken_sources()
{
    QFETCH(PhotoKeys, keys);
    QFETCH(std::optional<TakenTime>, taken);
    const QString path = tree_.at(QString::fromLatin1(QTest::currentDataTag()) + u".jpg"_s);
    QVERIFY(write_jpeg(path, keys));
    QCOMPARE(read_file_metadata(path, PHOTO_METADATA).photo.taken, taken);
}

void TestFileMetadata::audio_fields_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::newRow("ID3v2 in MP3") << QStringLiteral("song.mp3");
    QTest::newRow("Vorbis comment in FLAC") << QStringLiteral("song.flac");
}

void TestFileMetadata::audio_fields()
{
    QFETCH(QString, file_name);
    const QString path = tree_.at(file_name);
    const AudioFields fields {QStringLiteral("周杰伦"), QStringLiteral("叶惠美"), QStringLiteral("晴天"),
        QStringLiteral("流行"), 3, 2003};
    QVERIFY(file_name.endsWith(QStringLiteral(".mp3")) ? write_mp3(path, fields) : write_flac(path, fields));
    const FileMetadata m = read_file_metadata(path, AUDIO_TAGS | PHOTO_METADATA);
    QCOMPARE(m.audio.artist, QStringLiteral("周杰伦"));
    QCOMPARE(m.audio.album, QStringLiteral("叶惠美"));
    QCOMPARE(m.audio.title, QStringLiteral("晴天"));
    QCOMPARE(m.audio.genre, QStringLiteral("流行"));
    QCOMPARE(m.audio.track, 3u);
    QCOMPARE(m.audio.year, 2003u);
    QVERIFY(!m.photo.taken);
}

void TestFileMetadata::bad_files_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<bool>("logged");

    const QString jpeg_path = tree_.at(QStringLiteral("source.jpg"));
    write_jpeg(jpeg_path, CAMERA, 64, 64);
    const QByteArray jpeg = read_bytes(jpeg_path);
    // The first IFD's offset in the TIFF header after "Exif\0\0", pointed far past the end.
    QByteArray bad_offsets = jpeg;
    const qsizetype tiff = bad_offsets.indexOf(QByteArray("Exif\0\0", 6)) + 6;
    bad_offsets.replace(tiff + 4, 4,
        bad_offsets.at(tiff) == 'I' ? QByteArray::fromHex("ffffff7f") : QByteArray::fromHex("7fffffff"));
    // An ID3v2 header claiming a 256 MB tag, and a large real one.
    QByteArray lying_id3 = QByteArray::fromHex("494433030000"
                                               "7f7f7f7f")
        + QByteArray(100, 'x');
    const QString big_path = tree_.at(QStringLiteral("big.mp3"));
    write_mp3(big_path, {QString(4 * 1024 * 1024, QLatin1Char('a')), {}, {}, {}, 0, 0});

    QTest::newRow("truncated JPEG") << u"truncated.jpg"_s << jpeg.left(jpeg.size() / 3) << u""_s << true;
    QTest::newRow("EXIF offsets outside the file") << u"offsets.jpg"_s << bad_offsets << u""_s << true;
    QTest::newRow("0-byte mp3") << u"empty.mp3"_s << QByteArray() << u""_s << false;
    QTest::newRow("JPEG named mp3") << u"photo.mp3"_s << jpeg << u""_s << false;
    QTest::newRow("text named jpg") << u"notes.jpg"_s << QByteArray("just some words\n") << u""_s << false;
    QTest::newRow("tag size beyond the file") << u"lying.mp3"_s << lying_id3 << u""_s << false;
    QTest::newRow("4 MB artist tag") << u"big.mp3"_s << read_bytes(big_path)
                                     << QString(4 * 1024 * 1024, QLatin1Char('a')) << false;
}

void TestFileMetadata::bad_files()
{
    QFETCH(QString, file_name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, artist);
    QFETCH(bool, logged);
    const QString path = tree_.at(file_name);
    QVERIFY(write_bytes(path, bytes));
    FileMetadata m;
    const QByteArray console
        = error_output_of([&] { m = read_file_metadata(path, PHOTO_METADATA | AUDIO_TAGS); });
    QCOMPARE(console, QByteArray());
    QCOMPARE(m.audio.artist, artist);
    QCOMPARE(m.audio.title, QString());
    if (file_name != QStringLiteral("photo.mp3"))
        QVERIFY(!m.photo.taken);
    QCOMPARE(!library_messages.isEmpty(), logged);
}

QTEST_GUILESS_MAIN(TestFileMetadata)
#include "tst_file_metadata.moc"
