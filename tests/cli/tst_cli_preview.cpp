#include "media_fixtures.h"
#include "support/named_pipe.h"
#include "support/temp_tree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace quorlin::test;
using namespace Qt::StringLiterals;

// quorlin-cli preview (and the argument checks every command shares), run
// as a separate process on a temporary folder.
class TestCliPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void prints_path_and_new_name();
    void json_from_paths_file();
    void output_longer_than_its_blocks_data();
    void output_longer_than_its_blocks();
    void paths_file_byte_order_mark_only_at_its_start();
    void rule_file_then_settings();
    void relative_paths_use_the_current_folder();
    void relative_lines_of_a_paths_file();
    void replaced_lines_name_as_arguments();
    void names_from_file_metadata();
    void numbering_per_folder_data();
    void numbering_per_folder();
    void conflicts_data();
    void conflicts();
    void bad_arguments_data();
    void bad_arguments();
    void argument_not_utf8_shows_its_bytes();
    void refusals_follow_the_interface_language();
    void unusable_regex_warns_data();
    void unusable_regex_warns();

private:
    ProcessResult cli(const QStringList& args, const QString& working_dir = {}) const;
    TempTree tree_;
    TempTree files_;
    NamedPipe pipe_ {files_.at(u"pipe.json"_s)};
    QString dir_;
};

void TestCliPreview::initTestCase()
{
    // The child inherits the zone, so that dates do not depend on the machine.
    qputenv("TZ", "UTC");
    QVERIFY(tree_.isValid());
    dir_ = tree_.path();
    const QDateTime modified(QDate(2024, 12, 8), QTime(9, 5, 3), Qt::UTC);
    for (const QString& name : {u"report.txt"_s, u"照片.jpg"_s, u"photos/2024/a.jpg"_s})
        QVERIFY(TempTree::set_times(tree_.file(name, "x"), modified, modified));
}

ProcessResult TestCliPreview::cli(const QStringList& args, const QString& working_dir) const
{
    return run_program(built_program(u"quorlin-cli"_s), args, working_dir);
}

void TestCliPreview::prints_path_and_new_name()
{
    const QStringList before = tree_.names();
    const ProcessResult r = cli({u"preview"_s, u"--set"_s, u"auto_date_enabled=true"_s, u"--set"_s,
        u"auto_date_mode=1"_s, u"--set"_s, u"auto_date_pos=1"_s, u"--set=numbering_enabled=true"_s,
        u"--set"_s, u"numbering_mode=2"_s, u"--set"_s, u"numbering_type=8"_s, u"--set"_s,
        u"numbering_padding=2"_s, u"--set"_s, u"numbering_separator=-"_s, tree_.at(u"report.txt"_s),
        tree_.at(u"照片.jpg"_s), tree_.at(u"gone.txt"_s)});
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(QString::fromUtf8(r.out),
        dir_ + u"/report.txt\t20241208_report-01.txt\n"_s + dir_ + u"/照片.jpg\t20241208_照片-02.jpg\n"_s
            + dir_ + u"/gone.txt\tgone-03.txt\n"_s);
    QCOMPARE(tree_.names(), before);
    QCOMPARE(QFileInfo(tree_.at(u"report.txt"_s)).lastModified().toUTC(),
        QDateTime(QDate(2024, 12, 8), QTime(9, 5, 3), Qt::UTC));
}

void TestCliPreview::json_from_paths_file()
{
    TempTree lists;
    const QString odd = u"/x\\y/tab\there \"q\".txt"_s;
    const QString paths = lists.file(
        u"paths.txt"_s, (tree_.at(u"report.txt"_s) + u"\r\n\n"_s + odd + u"\n/y/终.md"_s).toUtf8());
    const ProcessResult r = cli({u"preview"_s, u"--json"_s, u"--paths-from"_s, paths, u"--set"_s,
        u"numbering_enabled=true"_s, u"--set"_s, u"numbering_mode=1"_s, u"--set"_s, u"numbering_roman=1"_s,
        u"--set"_s, u"numbering_separator=."_s});
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(QString::fromUtf8(r.out),
        u"[\n  {\"path\": \""_s + dir_
            + u"/report.txt\", \"new_name\": \"I.report.txt\", \"conflict\": null},\n"
              u"  {\"path\": \"/x\\\\y/tab\\there \\\"q\\\".txt\", \"new_name\": "
              u"\"II.tab\\there \\\"q\\\".txt\", \"conflict\": null},\n"
              u"  {\"path\": \"/y/终.md\", \"new_name\": \"III.终.md\", \"conflict\": null}\n]\n"_s);
}

void TestCliPreview::output_longer_than_its_blocks_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("listing") << false;
    QTest::newRow("json") << true;
}

// The output is written in blocks far shorter than this listing, and one
// of its lines is longer than a block.
void TestCliPreview::output_longer_than_its_blocks()
{
    QFETCH(bool, json);
    QStringList paths;
    for (int i = 0; i < 6000; ++i)
        paths.append(u"/photos/%1/照片 %2.jpg"_s.arg(i % 7).arg(i));
    paths[2500] = u"/"_s + QString(30000, u'长') + u"/x.txt"_s;
    TempTree lists;
    const QString paths_file = lists.file(u"paths.txt"_s, (paths.join(u'\n') + u'\n').toUtf8());
    QStringList args {u"preview"_s, u"--set"_s, u"add_enabled=true"_s, u"--set"_s, u"add_prefix=p_"_s,
        u"--paths-from"_s, paths_file};
    if (json)
        args.append(u"--json"_s);
    const ProcessResult r = cli(args);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exit_code, 0);
    if (!json) {
        QString expected;
        for (const QString& path : paths)
            expected += path + u"\tp_"_s + path.section(u'/', -1) + u'\n';
        QCOMPARE(QString::fromUtf8(r.out), expected);
        return;
    }
    const QJsonArray entries = QJsonDocument::fromJson(r.out).array();
    QCOMPARE(entries.size(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        QCOMPARE(entry.value(u"path"_s).toString(), paths.at(i));
        QCOMPARE(entry.value(u"new_name"_s).toString(), u"p_"_s + paths.at(i).section(u'/', -1));
    }
}

void TestCliPreview::numbering_per_folder_data()
{
    QTest::addColumn<QStringList>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("by place") << QStringList() << u"/a/x\t1x\n/b/y\t2y\n/a/z\t3z\n"_s;
    QTest::newRow("per folder") << QStringList {u"--set"_s, u"numbering_folder=true"_s}
                                << u"/a/x\t1x\n/b/y\t1y\n/a/z\t2z\n"_s;
}

void TestCliPreview::numbering_per_folder()
{
    QFETCH(QStringList, setting);
    QFETCH(QString, expected);
    const ProcessResult r = cli(QStringList {u"preview"_s, u"--set"_s, u"numbering_enabled=true"_s,
                                    u"--set"_s, u"numbering_mode=prefix"_s}
        + setting + QStringList {u"/a/x"_s, u"/b/y"_s, u"/a/z"_s});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(QString::fromUtf8(r.out), expected);
}

void TestCliPreview::conflicts_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("json"); // %1: the folder
    QTest::addColumn<int>("check_exit");

    const QStringList fixed_photo {u"--set"_s, u"name_enabled=true"_s, u"--set"_s, u"name_mode=fixed"_s,
        u"--set"_s, u"name_fixed=photo"_s};
    QTest::newRow("duplicate and existing")
        << QStringList {u"a.jpg"_s, u"b.jpg"_s, u"held.png"_s, u"photo.png"_s}
        << fixed_photo + QStringList {u"a.jpg"_s, u"b.jpg"_s, u"held.png"_s}
        << u"[\n"
           u"  {\"path\": \"a.jpg\", \"new_name\": \"photo.jpg\", \"conflict\": null},\n"
           u"  {\"path\": \"b.jpg\", \"new_name\": \"photo.jpg\", \"conflict\": {\"kind\": \"duplicate\", "
           u"\"with\": \"a.jpg\"}},\n"
           u"  {\"path\": \"held.png\", \"new_name\": \"photo.png\", \"conflict\": {\"kind\": \"exists\", "
           u"\"with\": \"%1/photo.png\"}}\n]\n"_s
        << 1;
    const QStringList replace_q {
        u"--set"_s, u"replace_enabled=true"_s, u"--set"_s, u"replace_find=q"_s, u"--set"_s};
    QTest::newRow("invalid") << QStringList {u"q.txt"_s, u"r.txt"_s}
                             << replace_q + QStringList {u"replace_with=a/"_s, u"q.txt"_s, u"r.txt"_s}
                             << u"[\n"
                                u"  {\"path\": \"q.txt\", \"new_name\": \"a/.txt\", \"conflict\": {\"kind\": "
                                u"\"invalid\", \"with\": null}},\n"
                                u"  {\"path\": \"r.txt\", \"new_name\": \"r.txt\", \"conflict\": null}\n]\n"_s
                             << 1;
    const QString long_text(252, u'q');
    QTest::newRow("too long") << QStringList {u"q.txt"_s}
                              << replace_q + QStringList {u"replace_with="_s + long_text, u"q.txt"_s}
                              << u"[\n  {\"path\": \"q.txt\", \"new_name\": \""_s + long_text
            + u".txt\", \"conflict\": {\"kind\": \"too_long\", \"with\": null}}\n]\n"_s
                              << 1;
    // Where --to puts the entries, as rename --to finds the names there.
    QTest::newRow("taken in the target folder")
        << QStringList {u"a.txt"_s, u"b.txt"_s, u"dst/a.txt"_s}
        << QStringList {u"--to"_s, u"dst"_s, u"a.txt"_s, u"b.txt"_s}
        << u"[\n"
           u"  {\"path\": \"a.txt\", \"new_name\": \"a.txt\", \"conflict\": {\"kind\": \"exists\", "
           u"\"with\": \"%1/dst/a.txt\"}},\n"
           u"  {\"path\": \"b.txt\", \"new_name\": \"b.txt\", \"conflict\": null}\n]\n"_s
        << 1;
    QTest::newRow("copied into its own folder")
        << QStringList {u"a.txt"_s} << QStringList {u"--to"_s, u"."_s, u"--copy"_s, u"a.txt"_s}
        << u"[\n  {\"path\": \"a.txt\", \"new_name\": \"a.txt\", \"conflict\": {\"kind\": \"exists\", "
           u"\"with\": \"%1/a.txt\"}}\n]\n"_s
        << 1;
    // A chain comes true in the planned order: no conflict.
    QTest::newRow("chain") << QStringList {u"1.txt"_s, u"2.txt"_s}
                           << QStringList {u"--set"_s, u"name_enabled=true"_s, u"--set"_s,
                                  u"name_mode=remove"_s, u"--set"_s, u"numbering_enabled=true"_s, u"--set"_s,
                                  u"numbering_mode=prefix"_s, u"--set"_s, u"numbering_start=2"_s, u"1.txt"_s,
                                  u"2.txt"_s}
                           << u"[\n"
                              u"  {\"path\": \"1.txt\", \"new_name\": \"2.txt\", \"conflict\": null},\n"
                              u"  {\"path\": \"2.txt\", \"new_name\": \"3.txt\", \"conflict\": null}\n]\n"_s
                           << 0;
}

void TestCliPreview::conflicts()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, args);
    QFETCH(QString, json);
    QFETCH(int, check_exit);
    TempTree tree;
    for (const QString& name : files)
        tree.file(name);
    const QStringList before = tree.names();
    const ProcessResult r = cli(QStringList {u"preview"_s, u"--json"_s} + args, tree.path());
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(QString::fromUtf8(r.out), json.arg(tree.path()));
    // --check keeps the plain listing and tells by its exit status.
    const ProcessResult checked = cli(QStringList {u"preview"_s, u"--check"_s} + args, tree.path());
    QCOMPARE(checked.exit_code, check_exit);
    QCOMPARE(checked.out, cli(QStringList {u"preview"_s} + args, tree.path()).out);
    QCOMPARE(tree.names(), before);
}

// The mark is not part of the first path; at the start of a later line it is.
void TestCliPreview::paths_file_byte_order_mark_only_at_its_start()
{
    TempTree lists;
    const QString paths = lists.file(u"paths.txt"_s, "\xEF\xBB\xBF/a/x.txt\n\xEF\xBB\xBF/b/y.txt\r\n");
    const ProcessResult r = cli({u"preview"_s, u"--paths-from"_s, paths});
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out, QByteArray("/a/x.txt\tx.txt\n\xEF\xBB\xBF/b/y.txt\ty.txt\n"));
}

// --set applies after the rule file wherever it stands on the line.
void TestCliPreview::rule_file_then_settings()
{
    TempTree files;
    const QString rules = files.file(u"rules.json"_s,
        "{\n  \"folder_name_enabled\": true,\n  \"folder_name_pos\": 1,\n"
        "  \"folder_name_separator\": \"_\",\n  \"folder_name_levels\": 1\n}");
    const ProcessResult r = cli({u"preview"_s, u"--set"_s, u"folder_name_levels=2"_s, u"--rules"_s, rules,
        u"--"_s, tree_.at(u"photos/2024/a.jpg"_s)});
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(QString::fromUtf8(r.out), tree_.at(u"photos/2024/a.jpg"_s) + u"\tphotos_2024_a.jpg\n"_s);
}

void TestCliPreview::relative_paths_use_the_current_folder()
{
    const ProcessResult r
        = cli({u"preview"_s, u"--set"_s, u"folder_name_enabled=true"_s, u"--set"_s, u"folder_name_pos=2"_s,
                  u"--set"_s, u"folder_name_separator=+"_s, u"--set"_s, u"auto_date_enabled=true"_s,
                  u"--set"_s, u"auto_date_mode=1"_s, u"--set"_s, u"auto_date_pos=3"_s, u"2024/a.jpg"_s},
            tree_.at(u"photos"_s));
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out, QByteArray("2024/a.jpg\t20241208+2024.jpg\n"));
}

// Each line is joined to the current folder in room kept from the line
// before: a shorter line after a longer one, a part to clean, a CR.
void TestCliPreview::relative_lines_of_a_paths_file()
{
    TempTree lists;
    const QString paths = lists.file(
        u"paths.txt"_s, "2024/a.jpg\r\n2024/../2024/./a.jpg\n\nb.jpg\n2024/../../photos/c.jpg\n");
    const ProcessResult r
        = cli({u"preview"_s, u"--set"_s, u"folder_name_enabled=true"_s, u"--set"_s, u"folder_name_pos=1"_s,
                  u"--set"_s, u"folder_name_separator=+"_s, u"--paths-from"_s, paths},
            tree_.at(u"photos"_s));
    QCOMPARE(r.exit_code, 0);
    QCOMPARE(r.out,
        QByteArray("2024/a.jpg\t2024+a.jpg\n2024/../2024/./a.jpg\t2024+a.jpg\nb.jpg\tphotos+b.jpg\n"
                   "2024/../../photos/c.jpg\tphotos+c.jpg\n"));
    // Rules that read only the name: a relative line to clean still names
    // what it leads to; an absolute one is taken as it stands, as before.
    const QString short_paths = lists.file(u"short.txt"_s, "2024/a.jpg\n2024/..\n./b.jpg\n/x/..\n");
    const ProcessResult name_only = cli({u"preview"_s, u"--set"_s, u"add_enabled=true"_s, u"--set"_s,
                                            u"add_prefix=p_"_s, u"--paths-from"_s, short_paths},
        tree_.at(u"photos"_s));
    QCOMPARE(
        name_only.out, QByteArray("2024/a.jpg\tp_a.jpg\n2024/..\tp_photos\n./b.jpg\tp_b.jpg\n/x/..\tp_..\n"));
}

// A replace alone names a paths file's lines on their bytes; lines whose
// name the engine must see whole take its way, and every line is named as
// the same path given as an argument.
void TestCliPreview::replaced_lines_name_as_arguments()
{
    const QStringList paths {u"IMG_1.JPG"_s, u"/a/b/IMG_IMG_.IMG_"_s, u".IMG_rc"_s, u"照片/IMG_😀.jpg"_s,
        u"2024/.."_s, u"/x/.."_s, u"IMG_dir/"_s, u"C:IMG_x.txt"_s};
    TempTree lists;
    const QString paths_file = lists.file(u"paths.txt"_s, (paths.join(u'\n') + u'\n').toUtf8());
    const QStringList rules {u"--set"_s, u"replace_enabled=true"_s, u"--set"_s, u"replace_find=IMG_"_s,
        u"--set"_s, u"replace_with=Photo_"_s, u"--set"_s, u"replace_case_sensitive=true"_s};
    const ProcessResult from_file
        = cli(QStringList {u"preview"_s, u"--paths-from"_s, paths_file} + rules, tree_.at(u"photos"_s));
    QCOMPARE(from_file.exit_code, 0);
    QCOMPARE(QString::fromUtf8(from_file.out),
        u"IMG_1.JPG\tPhoto_1.JPG\n/a/b/IMG_IMG_.IMG_\tPhoto_Photo_.IMG_\n.IMG_rc\t.Photo_rc\n"
        u"照片/IMG_😀.jpg\tPhoto_😀.jpg\n2024/..\tphotos\n/x/..\t..\nIMG_dir/\tPhoto_dir\n"
        u"C:IMG_x.txt\tC:Photo_x.txt\n"_s);
    const ProcessResult from_arguments
        = cli(QStringList {u"preview"_s} + rules + QStringList {u"--"_s} + paths, tree_.at(u"photos"_s));
    QCOMPARE(from_arguments.out, from_file.out);
}

// The metadata libraries are loaded only once a rule asks for them, from
// beside the program's folder as in an installation.
void TestCliPreview::names_from_file_metadata()
{
    const QString song = files_.at(u"song.mp3"_s);
    QVERIFY(media_fixtures::write_mp3(song, {u"Artist"_s, u"Album"_s, u"Title"_s, {}, 3, 2020}));
    const QString photo = files_.at(u"IMG_1.JPG"_s);
    QVERIFY(
        media_fixtures::write_jpeg(photo, {{u"Exif.Photo.DateTimeOriginal"_s, u"2021:07:04 10:20:30"_s}}));
    const ProcessResult tags = cli({u"preview"_s, u"--set"_s, u"name_enabled=true"_s, u"--set"_s,
        u"name_mode=tags"_s, u"--set"_s, u"name_fixed={track:02} {artist} - {title}"_s, song});
    QCOMPARE(tags.err, QByteArray());
    QCOMPARE(QString::fromUtf8(tags.out), song + u"\t03 Artist - Title.mp3\n"_s);
    const ProcessResult taken = cli({u"preview"_s, u"--set"_s, u"auto_date_enabled=true"_s, u"--set"_s,
        u"auto_date_pos=prefix"_s, u"--set"_s, u"auto_date_mode=taken"_s, photo});
    QCOMPARE(taken.err, QByteArray());
    QCOMPARE(QString::fromUtf8(taken.out), photo + u"\t20210704_IMG_1.JPG\n"_s);
}

void TestCliPreview::bad_arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("names");

    const QString extra_member = files_.file(u"extra.json"_s, "{\"regex_enabled\": false, \"note\": 1}");
    const QString missing = files_.at(u"missing.json"_s);
    const QString not_utf8 = files_.file(u"latin1.txt"_s, "/ok\n/caf\xe9.txt\n");
    const QString late_not_utf8 = files_.file(u"late.txt"_s, "/ok\n\r\n\n/a\xed\xa0\x80.txt\n/b\n");

    QTest::newRow("no command") << QStringList {} << u"no command"_s;
    QTest::newRow("unknown command") << QStringList {u"move"_s} << u"unknown command move"_s;
    QTest::newRow("unknown option") << QStringList {u"preview"_s, u"--fast"_s, u"/a"_s} << u"--fast"_s;
    QTest::newRow("unknown field") << QStringList {u"preview"_s, u"--set"_s, u"colour=red"_s} << u"colour"_s;
    QTest::newRow("set without value")
        << QStringList {u"preview"_s, u"--set"_s, u"regex_enabled"_s} << u"FIELD=VALUE"_s;
    QTest::newRow("flag not true or false")
        << QStringList {u"preview"_s, u"--set"_s, u"regex_enabled=yes"_s} << u"regex_enabled"_s;
    QTest::newRow("number with fraction")
        << QStringList {u"preview"_s, u"--set"_s, u"numbering_start=1.5"_s} << u"numbering_start"_s;
    QTest::newRow("number too large")
        << QStringList {u"preview"_s, u"--set"_s, u"remove_first_n=2147483648"_s} << u"remove_first_n"_s;
    QTest::newRow("case mode 6") << QStringList {u"rules"_s, u"--set"_s, u"case_mode=6"_s} << u"case_mode"_s;
    QTest::newRow("option without its value") << QStringList {u"preview"_s, u"--rules"_s} << u"--rules"_s;
    QTest::newRow("missing rule file")
        << QStringList {u"preview"_s, u"--rules"_s, missing, u"/a"_s} << missing;
    QTest::newRow("rule file that does not load")
        << QStringList {u"rules"_s, u"--rules"_s, extra_member} << u"note"_s;
    QTest::newRow("missing paths file") << QStringList {u"preview"_s, u"--paths-from"_s, missing} << missing;
    QTest::newRow("paths file not UTF-8")
        << QStringList {u"preview"_s, u"--paths-from"_s, not_utf8} << u"line 2"_s;
    QTest::newRow("paths file with a surrogate after empty lines")
        << QStringList {u"preview"_s, u"--paths-from"_s, late_not_utf8} << u"line 4 of"_s;
    QTest::newRow("paths and paths file")
        << QStringList {u"preview"_s, u"--paths-from"_s, extra_member, u"/a"_s} << u"--paths-from"_s;
    const QString refused = pipe_.path() + u": 不是普通文件"_s;
    QTest::newRow("rule file is a pipe") << QStringList {u"rules"_s, u"--rules"_s, pipe_.path()} << refused;
    QTest::newRow("rule file is a pipe, preview")
        << QStringList {u"preview"_s, u"--rules"_s, pipe_.path(), u"/a"_s} << refused;
    QTest::newRow("paths file is a pipe")
        << QStringList {u"preview"_s, u"--paths-from"_s, pipe_.path()} << refused;
    QTest::newRow("rule file is a folder")
        << QStringList {u"rules"_s, u"--rules"_s, files_.path()} << files_.path() + u": 不是普通文件"_s;
    QTest::newRow("copy without a target")
        << QStringList {u"preview"_s, u"--copy"_s, u"/a"_s} << u"--copy needs --to"_s;
    QTest::newRow("rules takes no json") << QStringList {u"rules"_s, u"--json"_s} << u"--json"_s;
    QTest::newRow("rules takes no paths") << QStringList {u"rules"_s, u"/a"_s} << u"/a"_s;
}

void TestCliPreview::bad_arguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, names);
    const QStringList before = tree_.names();
    const ProcessResult r = cli(args);
    QCOMPARE(r.exit_code, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(QString::fromUtf8(r.err).contains(names), r.err.constData());
    QCOMPARE(tree_.names(), before);
}

// The refusal names the argument as a terminal can show it. The shell
// passes the byte that a QString argument could not carry.
void TestCliPreview::argument_not_utf8_shows_its_bytes()
{
    const ProcessResult r = run_program(u"/bin/sh"_s,
        {u"-c"_s, u"exec \"$0\" preview 照片.jpg \"$(printf 'caf\\351\\377.txt')\" x.txt"_s,
            built_program(u"quorlin-cli"_s)},
        dir_);
    QCOMPARE(r.exit_code, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.startsWith("quorlin-cli: argument 3 is not valid UTF-8: caf\\xe9\\xff.txt\n"),
        r.err.constData());
}

// The core's reason for refusing a file is printed in the interface language.
void TestCliPreview::refusals_follow_the_interface_language()
{
    qputenv("QUORLIN_LANG", "en");
    const ProcessResult rules = cli({u"rules"_s, u"--rules"_s, pipe_.path()});
    const ProcessResult paths = cli({u"preview"_s, u"--paths-from"_s, files_.path()});
    qunsetenv("QUORLIN_LANG");
    QCOMPARE(rules.exit_code, 2);
    const QString rules_refused = u"quorlin-cli: cannot load the rule file %1: Not a regular file\n"_s;
    QVERIFY2(rules.err.startsWith(rules_refused.arg(pipe_.path()).toUtf8()), rules.err.constData());
    QCOMPARE(paths.exit_code, 2);
    const QString paths_refused = u"quorlin-cli: cannot read the paths file %1: Not a regular file\n"_s;
    QVERIFY2(paths.err.startsWith(paths_refused.arg(files_.path()).toUtf8()), paths.err.constData());
}

void TestCliPreview::unusable_regex_warns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("warning");
    QTest::newRow("unclosed group") << u"(\\d"_s << u"x"_s << u"en"_s
                                    << QByteArray(
                                           "quorlin-cli: the regex pattern cannot be compiled at offset 3: "
                                           "missing closing parenthesis; names are left unchanged by that "
                                           "step\n");
    QTest::newRow("group 3 of two") << u"(r)(e)"_s << u"\\3"_s << u"en"_s
                                    << QByteArray(
                                           "quorlin-cli: the replacement template refers to group 3, which "
                                           "the pattern does not have; names are left unchanged by that "
                                           "step\n");
    QTest::newRow("in Chinese")
        << u"a\\"_s << u""_s << u"zh"_s
        << u"quorlin-cli: 正则表达式在位置 2 处无法编译：\\ at end of pattern；该步骤不改变名称\n"_s.toUtf8();
}

// The names come out as they would without the step; the warning says why.
void TestCliPreview::unusable_regex_warns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, language);
    QFETCH(QByteArray, warning);
    const QStringList paths {tree_.at(u"report.txt"_s), tree_.at(u"照片.jpg"_s)};
    const QStringList add {u"--set"_s, u"add_enabled=true"_s, u"--set"_s, u"add_prefix=_"_s};
    const QStringList regex {u"--set"_s, u"regex_enabled=true"_s, u"--set"_s, u"regex_pattern="_s + pattern,
        u"--set"_s, u"regex_replace="_s + replacement};
    qputenv("QUORLIN_LANG", language.toUtf8());
    const ProcessResult with = cli(QStringList {u"preview"_s} + regex + add + paths);
    const ProcessResult without = cli(QStringList {u"preview"_s} + add + paths);
    const ProcessResult json = cli(QStringList {u"preview"_s, u"--json"_s} + regex + add + paths);
    qunsetenv("QUORLIN_LANG");
    QCOMPARE(with.exit_code, 0);
    QCOMPARE(with.err, warning);
    QCOMPARE(with.out, without.out);
    QCOMPARE(
        QString::fromUtf8(with.out), paths.at(0) + u"\t_report.txt\n"_s + paths.at(1) + u"\t_照片.jpg\n"_s);
    QCOMPARE(json.exit_code, 0);
    QCOMPARE(json.err, warning);
}

QTEST_GUILESS_MAIN(TestCliPreview)
#include "tst_cli_preview.moc"
