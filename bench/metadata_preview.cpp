// Names from metadata on a generated folder of small JPEGs with EXIF and
// one of tagged MP3s: the window's first pass that reads every file, later
// keystrokes against the same keystroke without metadata, and quorlin-cli
// preview against exiftool printing the same dates.
//   bench_metadata [COUNT]   default 10000
#include "bench_process.h"
#include "bench_support.h"
#include "media_fixtures.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_rules_widgets.h"
#include "ui/widgets/resetable_group_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int ROUNDS = 5;
constexpr int PEER_ROUNDS = 3;

void make_photos(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString date = u"2021:07:%1 09:%2:%3"_s.arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        media_fixtures::write_jpeg(u"%1/IMG_%2.JPG"_s.arg(folder).arg(i, 5, 10, QLatin1Char('0')),
            {{u"Exif.Image.Make"_s, u"Kestrel"_s}, {u"Exif.Photo.DateTimeOriginal"_s, date}}, 32, 24);
    }
}

void make_songs(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i)
        media_fixtures::write_mp3(u"%1/track_%2.mp3"_s.arg(folder).arg(i, 5, 10, QLatin1Char('0')),
            {u"歌手 %1"_s.arg(i % 50), u"专辑"_s, u"曲 %1"_s.arg(i), u"Pop"_s, unsigned(i % 20 + 1), 2003});
}

double elapsed_ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double keystroke_ms(quorlin::MainWindow& window)
{
    bench::wait_for_conflict_marks(window);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(window.add_prefix, &press);
    QCoreApplication::sendEvent(window.add_prefix, &release);
    QCoreApplication::processEvents();
    return elapsed_ms(timer);
}

// From the switch to the metadata rule until the last row shows its name.
double first_pass_ms(quorlin::MainWindow& window, const std::function<void()>& switch_on)
{
    QElapsedTimer timer;
    timer.start();
    switch_on();
    while (window.rows_waiting > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return elapsed_ms(timer);
}

struct MetadataRule {
    const char* name;
    QString folder;
    std::function<void(quorlin::MainWindow&)> off; // the same rules without metadata
    std::function<void(quorlin::MainWindow&)> on;
};

void run(quorlin::MainWindow& window, int count, const MetadataRule& rule)
{
    QList<double> firsts, plain, later;
    for (int round = 0; round < ROUNDS; ++round) {
        rule.off(window);
        window.load_folder(rule.folder, false); // a new folder: nothing cached
        keystroke_ms(window); // the first pass after loading warms the caches
        plain << keystroke_ms(window);
        firsts << first_pass_ms(window, [&] { rule.on(window); });
        later << keystroke_ms(window);
    }
    const double plain_ms = bench::median(plain);
    const double later_ms = bench::median(later);
    std::printf("%-8d %-10s %12.1f %12.1f %12.1f %7.2f\n", count, rule.name, bench::median(firsts), plain_ms,
        later_ms, later_ms / plain_ms);
    std::fflush(stdout);
}

double process_ms(const QString& program, const QStringList& arguments)
{
    const bench::TimedRun run = bench::timed_run(program, arguments);
    if (run.exit_code != 0)
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
    return run.seconds * 1e3;
}

void run_peer(const QString& folder, int count)
{
    const QString list = folder + u"/../photos.list"_s;
    QFile paths(list);
    if (!paths.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < count; ++i)
        paths.write(QFile::encodeName(u"%1/IMG_%2.JPG\n"_s.arg(folder).arg(i, 5, 10, QLatin1Char('0'))));
    paths.close();
    const QStringList ours {u"preview"_s, u"--set"_s, u"auto_date_enabled=true"_s, u"--set"_s,
        u"auto_date_pos=fixed"_s, u"--set"_s, u"auto_date_mode=taken"_s, u"--paths-from"_s, list};
    const QStringList peer {u"-d"_s, u"%Y%m%d"_s, u"-p"_s, u"$DateTimeOriginal"_s, folder};
    QList<double> quorlin, exiftool;
    for (int round = 0; round < PEER_ROUNDS; ++round) {
        quorlin << process_ms(QStringLiteral(QUORLIN_CLI), ours);
        exiftool << process_ms(u"/usr/bin/exiftool"_s, peer);
    }
    const double q = bench::median(quorlin);
    const double e = bench::median(exiftool);
    std::printf("%-8d %12.1f %12.1f %7.2f\n", count, q, e, e / q);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;

    QTemporaryDir dir;
    const QString photos = dir.filePath(u"photos"_s);
    const QString songs = dir.filePath(u"songs"_s);
    QDir().mkpath(photos);
    QDir().mkpath(songs);
    make_photos(photos, count);
    make_songs(songs, count);

    bench::ShownWindow shown;
    quorlin::MainWindow& window = shown.window;
    window.add_check->setChecked(true);

    const MetadataRule rules[] = {
        {"taken", photos,
            [](quorlin::MainWindow& w) {
                w.name_check->setChecked(false);
                w.auto_date_check->setChecked(true);
                w.auto_date_type->setCurrentIndex(1);
                w.auto_date_mode->setCurrentIndex(1);
            },
            [](quorlin::MainWindow& w) { w.auto_date_mode->setCurrentIndex(4); }},
        {"tags", songs,
            [](quorlin::MainWindow& w) {
                w.auto_date_check->setChecked(false);
                w.name_check->setChecked(true);
                w.name_mode->setCurrentIndex(2);
                w.name_fixed->setText(u"{track:02} {artist} - {title}"_s);
            },
            [](quorlin::MainWindow& w) { w.name_mode->setCurrentIndex(4); }},
    };
    std::printf("%-8s %-10s %12s %12s %12s %7s\n", "rows", "rule", "first ms", "plain key ms", "later key ms",
        "ratio");
    for (const MetadataRule& rule : rules)
        run(window, count, rule);

    std::printf("\n%-8s %12s %12s %7s\n", "photos", "quorlin ms", "exiftool ms", "ratio");
    run_peer(photos, count);
    return 0;
}
