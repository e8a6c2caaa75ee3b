#include "core/engine/rename_engine.h"
#include "core/fs/paths.h"
#include "engine_rules_fixture.h"

#include <QtTest>

using namespace quorlin;
using namespace Qt::StringLiterals;

class TestEnginePipeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void default_record_changes_no_name_data();
    void default_record_changes_no_name();
    void split_file_name_data();
    void split_file_name();
    void names_after_each_stage_data();
    void names_after_each_stage();
    void rules_that_read_only_the_name_data();
    void rules_that_read_only_the_name();
};

void TestEnginePipeline::default_record_changes_no_name_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two dots") << u"/data/a.b.c"_s << u"a.b.c"_s;
    QTest::newRow("hidden") << u"/home/u/.bashrc"_s << u".bashrc"_s;
    QTest::newRow("trailing dot") << u"name."_s << u"name."_s;
    QTest::newRow("no dot") << u"/x/README"_s << u"README"_s;
    QTest::newRow("backslash is part of the name") << u"/x/dir\\photo.JPG"_s << u"dir\\photo.JPG"_s;
    QTest::newRow("outside the BMP") << u"/x/📁 相册.png"_s << u"📁 相册.png"_s;
}

void TestEnginePipeline::default_record_changes_no_name()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const RenameEngine engine;
    QCOMPARE(engine.preview_rename(path), expected);
}

void TestEnginePipeline::split_file_name_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::newRow("last dot") << u"a.b.c"_s << u"a.b"_s << u".c"_s;
    QTest::newRow("upper ext") << u"photo.JPG"_s << u"photo"_s << u".JPG"_s;
    QTest::newRow("trailing dot") << u"name."_s << u"name"_s << u"."_s;
    QTest::newRow("double dot") << u"a..b"_s << u"a."_s << u".b"_s;
    QTest::newRow("leading dot") << u".bashrc"_s << u".bashrc"_s << QString();
    QTest::newRow("two leading dots") << u"..x"_s << u"..x"_s << QString();
    QTest::newRow("no dot") << u"README"_s << u"README"_s << QString();
}

void TestEnginePipeline::split_file_name()
{
    QFETCH(QString, file_name);
    QFETCH(QString, name);
    QFETCH(QString, ext);
    const NameParts parts = quorlin::split_file_name(file_name);
    QCOMPARE(parts.name, name);
    QCOMPARE(parts.ext, ext);
}

// Each row sets its stages' settings in turn on one engine and names the
// path after each.
void TestEnginePipeline::names_after_each_stage_data()
{
    QTest::addColumn<QList<QStringList>>("stages");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("names");
    using Stages = QList<QStringList>;
    // Each row's result differs when two of its steps swap places.
    QTest::newRow("regex before file name") << Stages {{u"regex_enabled=true"_s, u"regex_pattern=^a"_s,
        u"regex_replace=X"_s, u"name_enabled=true"_s, u"name_mode=3"_s}}
                                            << u"abc.txt"_s << QStringList {u"cbX.txt"_s};
    QTest::newRow("file name before replace") << Stages {{u"name_enabled=true"_s, u"name_mode=2"_s,
        u"name_fixed=new"_s, u"replace_enabled=true"_s, u"replace_find=e"_s, u"replace_with=o"_s}}
                                              << u"abc.txt"_s << QStringList {u"now.txt"_s};
    QTest::newRow("replace before case") << Stages {{u"replace_enabled=true"_s, u"replace_find=A"_s,
        u"replace_with=x"_s, u"replace_case_sensitive=true"_s, u"case_enabled=true"_s, u"case_mode=2"_s}}
                                         << u"a"_s << QStringList {u"A"_s};
    QTest::newRow("case before case-sensitive remove") << Stages {{u"case_enabled=true"_s, u"case_mode=2"_s,
        u"remove_enabled=true"_s, u"remove_words=abc"_s}}
                                                       << u"abc"_s << QStringList {u"ABC"_s};
    QTest::newRow("remove before move") << Stages {{u"remove_enabled=true"_s, u"remove_first_n=1"_s,
        u"move_enabled=true"_s, u"move_copy_mode=3"_s, u"move_copy_count=1"_s, u"move_copy_target=2"_s}}
                                        << u"abcd"_s << QStringList {u"cdb"_s};
    QTest::newRow("move before add") << Stages {{u"move_enabled=true"_s, u"move_copy_mode=3"_s,
        u"move_copy_count=1"_s, u"move_copy_target=2"_s, u"add_enabled=true"_s, u"add_prefix=P"_s}}
                                     << u"abc"_s << QStringList {u"Pbca"_s};
    QTest::newRow("regex never sees the extension")
        << Stages {{u"regex_enabled=true"_s, u"regex_pattern=\\.mp4$"_s, u"regex_replace=X"_s}}
        << u"clip.mp4"_s << QStringList {u"clip.mp4"_s};
    QTest::newRow("name steps never see the extension")
        << Stages {{u"case_enabled=true"_s, u"case_mode=2"_s, u"add_enabled=true"_s, u"add_suffix=_1"_s}}
        << u"/x/photo.jpg"_s << QStringList {u"PHOTO_1.jpg"_s};
    QTest::newRow("folder extension part removed") << Stages {{u"ext_enabled=true"_s, u"ext_mode=6"_s}}
                                                   << u"/x/photos.2023"_s << QStringList {u"photos"_s};
    QTest::newRow("extension flag off")
        << Stages {{u"ext_mode=6"_s}} << u"/x/photo.jpg"_s << QStringList {u"photo.jpg"_s};

    // The engine keeps what it made of a rule text (converted, split,
    // parsed) until the text changes: the next name on the same engine sees
    // the change.
    QTest::newRow("case exceptions changed")
        << Stages {{u"case_enabled=true"_s, u"case_mode=3"_s, u"case_exception=usb"_s},
               {u"case_exception=DISK;USB"_s}}
        << u"/d/my_usb disk.txt"_s << QStringList {u"My_usb Disk.txt"_s, u"My_USB DISK.txt"_s};
    QTest::newRow("tag template changed")
        << Stages {{u"name_enabled=true"_s, u"name_mode=4"_s, u"name_fixed=x{{1}}"_s},
               {u"name_fixed={title}y"_s}}
        << u"/missing/a.mp3"_s << QStringList {u"x{1}.mp3"_s, u"y.mp3"_s};
    QTest::newRow("three texts of one step changed")
        << Stages {{u"add_enabled=true"_s, u"add_prefix=P"_s, u"add_suffix=S"_s, u"add_insert=I"_s,
                       u"add_insert_pos=1"_s},
               {u"add_prefix=Q"_s, u"add_insert=J"_s}}
        << u"/d/abc"_s << QStringList {u"PaIbcS"_s, u"QaJbcS"_s};
    QTest::newRow("replace changed") << Stages {{u"replace_enabled=true"_s, u"replace_find=a"_s,
                                                    u"replace_with=b"_s},
        {u"replace_find=c"_s, u"replace_with=dd"_s}}
                                     << u"/d/abc"_s << QStringList {u"bbc"_s, u"abdd"_s};
}

void TestEnginePipeline::names_after_each_stage()
{
    QFETCH(QList<QStringList>, stages);
    QFETCH(QString, path);
    QFETCH(QStringList, names);
    QCOMPARE(names.size(), stages.size());
    RenameEngine engine;
    for (qsizetype stage = 0; stage < stages.size(); ++stage) {
        test::apply_settings(engine.rules, stages.at(stage));
        QCOMPARE(engine.preview_rename(path), names.at(stage));
    }
}

// A caller may hand a path with the same file name in place of the whole
// one when no step reads more: every other step is on in the first row.
void TestEnginePipeline::rules_that_read_only_the_name_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("reads_whole_path");
    QTest::newRow("every step but the path readers") << QStringList {u"regex_enabled=true"_s,
        u"regex_pattern=(\\d)"_s, u"regex_replace=<\\1>"_s, u"name_enabled=true"_s, u"name_mode=3"_s,
        u"replace_enabled=true"_s, u"replace_find=x"_s, u"replace_with=y"_s, u"case_enabled=true"_s,
        u"case_mode=2"_s, u"remove_enabled=true"_s, u"remove_first_n=1"_s, u"move_enabled=true"_s,
        u"move_copy_mode=1"_s, u"move_copy_target=2"_s, u"move_copy_count=1"_s, u"add_enabled=true"_s,
        u"add_prefix=p"_s, u"numbering_enabled=true"_s, u"numbering_mode=1"_s, u"ext_enabled=true"_s,
        u"ext_mode=2"_s} << false;
    QTest::newRow("fixed name") << QStringList {u"name_enabled=true"_s, u"name_mode=2"_s, u"name_fixed=n"_s}
                                << false;
    QTest::newRow("tag template") << QStringList {u"name_enabled=true"_s, u"name_mode=4"_s} << true;
    QTest::newRow("auto date") << QStringList {u"auto_date_enabled=true"_s} << true;
    QTest::newRow("folder name") << QStringList {u"folder_name_enabled=true"_s} << true;
}

void TestEnginePipeline::rules_that_read_only_the_name()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, reads_whole_path);
    RenameEngine engine;
    test::apply_settings(engine.rules, settings);
    QCOMPARE(engine.reads_whole_path(), reads_whole_path);
    if (!reads_whole_path)
        QCOMPARE(engine.preview_rename(u"b/x_1.txt"_s, 2), engine.preview_rename(u"/a/b/x_1.txt"_s, 2));
}

QTEST_GUILESS_MAIN(TestEnginePipeline)
#include "tst_engine_pipeline.moc"
