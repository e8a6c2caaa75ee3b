#include "core/engine/rename_engine.h"
#include "core/engine/rule_modules.h"
#include "core/engine/utf8_rename.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

namespace {

RenameRules replace_rules(const QString& find, const QString& with)
{
    RenameRules rules;
    rules.replace_enabled = true;
    rules.replace_find = find;
    rules.replace_with = with;
    rules.replace_case_sensitive = true;
    return rules;
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

// New names worked out on UTF-8 bytes: the same bytes as the engine's name
// encoded, and only for the rule sets where that holds.
class TestUtf8Rename : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void names_as_the_engine_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("camera name") << u"IMG_"_s << u"Photo_"_s << u"IMG_0001.JPG"_s << u"Photo_0001.JPG"_s;
        QTest::newRow("every match, from the left")
            << u"aa"_s << u"b"_s << u"aaaaa IMG.txt"_s << u"bba IMG.txt"_s;
        QTest::newRow("the extension is left alone")
            << u"JPG"_s << u"x"_s << u"JPG.tar.JPG"_s << u"x.tar.JPG"_s;
        QTest::newRow("no match") << u"IMG_"_s << u"Photo_"_s << u"DSC0001.IMG_"_s << u"DSC0001.IMG_"_s;
        QTest::newRow("hidden file is all name")
            << u"IMG_"_s << u"P_"_s << u".IMG_rc.IMG_"_s << u".P_rc.P_"_s;
        QTest::newRow("trailing dot") << u"IMG_"_s << u"P_"_s << u"IMG_."_s << u"P_."_s;
        QTest::newRow("dots") << u"."_s << u"_"_s << u"..."_s << u"___"_s;
        QTest::newRow("removed") << u"IMG_"_s << QString() << u"IMG_IMG_1.jpg"_s << u"1.jpg"_s;
        QTest::newRow("longer than the name") << u"IMG_0001"_s << u"x"_s << u"IMG_.jpg"_s << u"IMG_.jpg"_s;
        QTest::newRow("CJK") << u"照片"_s << u"写真"_s << u"照片 第1张.照片"_s << u"写真 第1张.照片"_s;
        QTest::newRow("beyond the first plane") << u"😀"_s << u"🎉"_s << u"😀IMG_😀.png"_s << u"🎉IMG_🎉.png"_s;
        QTest::newRow("accented") << u"é"_s << u"e"_s << u"Café résumé.pdf"_s << u"Cafe resume.pdf"_s;
    }
    void names_as_the_engine()
    {
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        RenameEngine engine;
        engine.rules = replace_rules(find, with);
        QCOMPARE(engine.preview_rename(u"/photos/"_s + name), expected);
        std::optional<Utf8Rename> on_bytes = Utf8Rename::of(engine.rules);
        QVERIFY(on_bytes);
        const std::string bytes = utf8(name);
        QCOMPARE(on_bytes->new_name(bytes), utf8(expected));
        // Room kept from the name before gives way to the next.
        QCOMPARE(on_bytes->new_name("IMG_x.jpg"), utf8(engine.preview_rename(u"IMG_x.jpg"_s)));
        QCOMPARE(on_bytes->new_name(bytes), utf8(expected));
    }

    void other_rule_sets_stay_with_the_engine_data()
    {
        QTest::addColumn<RenameRules>("rules");
        QTest::newRow("replace off") << RenameRules();
        RenameRules rules = replace_rules(u"IMG_"_s, u"P_"_s);
        rules.replace_case_sensitive = false;
        QTest::newRow("ignoring case") << rules;
        QTest::newRow("nothing to find") << replace_rules(QString(), u"P_"_s);
        QTest::newRow("lone surrogate to find") << replace_rules(QString(QChar(0xD800)), u"P_"_s);
        QTest::newRow("lone surrogate to put") << replace_rules(u"IMG_"_s, QString(QChar(0xDC00)));
        for (const RuleModule module : {RuleModule::Regex, RuleModule::Remove, RuleModule::Add,
                 RuleModule::AutoDate, RuleModule::Numbering, RuleModule::Name, RuleModule::Case,
                 RuleModule::MoveCopy, RuleModule::FolderName, RuleModule::Ext}) {
            rules = replace_rules(u"IMG_"_s, u"P_"_s);
            rules.*module_flag(module) = true;
            QTest::addRow("module %d ticked too", int(module)) << rules;
        }
    }
    void other_rule_sets_stay_with_the_engine()
    {
        QFETCH(RenameRules, rules);
        QVERIFY(!Utf8Rename::of(rules));
    }
};

QTEST_APPLESS_MAIN(TestUtf8Rename)
#include "tst_utf8_rename.moc"
