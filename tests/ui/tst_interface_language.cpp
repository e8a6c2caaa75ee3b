#include "core/records/interface_language.h"
#include "support/ui/window_harness.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

Q_DECLARE_METATYPE(quorlin::Language)

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_temporary_home(); }
    void choice_data();
    void choice();
    void stored_choice_round_trip();
    void run_follows_the_environment_then_the_stored_choice();
    void menu_stores_the_choice_for_the_next_start();
    void standard_buttons_speak_chinese();
    // Last: it leaves the English translation installed.
    void english_translation_is_embedded();
};

void TestInterfaceLanguage::choice_data()
{
    QTest::addColumn<QString>("override_code");
    QTest::addColumn<int>("stored"); // -1 none, else a Language
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Language>("expected");
    const int none = -1;
    const int zh = int(Language::Chinese);
    const int en = int(Language::English);
    QTest::newRow("chinese locale") << QString() << none << u"zh_CN"_s << Language::Chinese;
    QTest::newRow("taiwan locale") << QString() << none << u"zh_TW"_s << Language::Chinese;
    QTest::newRow("c locale") << QString() << none << u"C"_s << Language::Chinese;
    QTest::newRow("english locale") << QString() << none << u"en_US"_s << Language::English;
    QTest::newRow("german locale") << QString() << none << u"de_DE"_s << Language::English;
    QTest::newRow("japanese locale") << QString() << none << u"ja_JP"_s << Language::English;
    QTest::newRow("stored beats locale") << QString() << en << u"zh_CN"_s << Language::English;
    QTest::newRow("stored chinese") << QString() << zh << u"de_DE"_s << Language::Chinese;
    QTest::newRow("override beats stored") << u"zh"_s << en << u"en_US"_s << Language::Chinese;
    QTest::newRow("override english") << u"en"_s << zh << u"zh_CN"_s << Language::English;
    QTest::newRow("unknown override ignored") << u"fr"_s << none << u"zh_CN"_s << Language::Chinese;
}

void TestInterfaceLanguage::choice()
{
    QFETCH(QString, override_code);
    QFETCH(int, stored);
    QFETCH(QString, locale);
    QFETCH(Language, expected);
    const std::optional<Language> stored_choice
        = stored < 0 ? std::nullopt : std::optional<Language>(Language(stored));
    QCOMPARE(choose_language(override_code, stored_choice, QLocale(locale)), expected);
}

void TestInterfaceLanguage::stored_choice_round_trip()
{
    QTemporaryDir folder;
    QCOMPARE(stored_language(folder.path()), std::nullopt);
    QVERIFY(store_language(folder.path(), Language::English));
    QCOMPARE(stored_language(folder.path()), Language::English);
    QVERIFY(store_language(folder.path(), Language::Chinese));
    QCOMPARE(stored_language(folder.path()), Language::Chinese);

    QFile file(QDir(folder.path()).filePath(u"language"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("klingon\n");
    file.close();
    QCOMPARE(stored_language(folder.path()), std::nullopt);
    QVERIFY(!store_language(folder.path() + u"/missing/folder"_s, Language::English));
}

void TestInterfaceLanguage::run_follows_the_environment_then_the_stored_choice()
{
    QTemporaryDir folder;
    // The tests run in the C locale.
    qunsetenv("QUORLIN_LANG");
    QCOMPARE(interface_language(folder.path()), Language::Chinese);
    QVERIFY(store_language(folder.path(), Language::English));
    QCOMPARE(interface_language(folder.path()), Language::English);
    qputenv("QUORLIN_LANG", "zh");
    QCOMPARE(interface_language(folder.path()), Language::Chinese);
    qunsetenv("QUORLIN_LANG");
}

void TestInterfaceLanguage::menu_stores_the_choice_for_the_next_start()
{
    WindowHarness h;
    auto* menu = h.w().findChild<QMenu*>(u"language_menu"_s);
    QVERIFY(menu);
    QAction* chinese = h.w().action("language_chinese");
    QAction* english = h.w().action("language_english");
    QVERIFY(chinese->isChecked());
    QVERIFY(!english->isChecked());

    english->trigger();
    QVERIFY(english->isChecked());
    QVERIFY(!chinese->isChecked());
    QCOMPARE(h.dialogs.last().kind, u"information"_s);
    QCOMPARE(h.dialogs.last().text, u"界面语言将在下次启动时生效。"_s);
    // This run keeps its language; the next one starts in English.
    QCOMPARE(menu->title(), u"语言 / Language"_s);
    QCOMPARE(stored_language(h.w().config_manager.CONFIG_DIR), Language::English);
    {
        WindowHarness next;
        QVERIFY(next.w().action("language_english")->isChecked());
    }
    chinese->trigger();
    QCOMPARE(stored_language(h.w().config_manager.CONFIG_DIR), Language::Chinese);
}

void TestInterfaceLanguage::standard_buttons_speak_chinese()
{
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_zh_CN.qm"_s;
    if (!QFileInfo::exists(file))
        QSKIP("Qt's Chinese translation is not installed");
    QVERIFY(install_translations(*qApp, Language::Chinese));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), u"确定"_s);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), u"取消"_s);
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), u"是(&Y)"_s);
}

void TestInterfaceLanguage::english_translation_is_embedded()
{
    QVERIFY(install_translations(*qApp, Language::English));
    QCOMPARE(QCoreApplication::translate("LanguageMenu", "界面语言将在下次启动时生效。"),
        u"The interface language changes at the next start."_s);
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"
