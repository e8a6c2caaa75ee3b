#include "core/base/core_messages.h"
#include "core/records/interface_language.h"

#include <QCoreApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

// The core's Chinese messages as an English interface shows them.
class TestShownMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void translates_whole_and_filled_in_texts_data();
    void translates_whole_and_filled_in_texts();
};

void TestShownMessages::initTestCase()
{
    QVERIFY(install_translations(*QCoreApplication::instance(), Language::English));
}

void TestShownMessages::translates_whole_and_filled_in_texts_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << core_text(CoreText::TargetExists) << u"The target file already exists"_s;
    QTest::newRow("status") << core_text(CoreText::SuccessStatus) << u"✓ Succeeded"_s;
    QTest::newRow("filled in") << core_text(CoreText::NameHoldsSeparator).arg(u"a/b"_s)
                               << u"The new name holds a path separator: a/b"_s;
    QTest::newRow("quoted name") << core_text(CoreText::NameReserved).arg(u".."_s)
                                 << u"The new name cannot be \"..\""_s;
    QTest::newRow("marked failure") << core_text(CoreText::FailedStatus).arg(core_text(CoreText::NameEmpty))
                                    << u"✗ The new name must not be empty"_s;
    QTest::newRow("message within a message")
        << core_text(CoreText::TemporaryNamesLeft).arg(core_text(CoreText::CycleFailed), u"a.tmp, b.tmp"_s)
        << u"Another entry of the same cycle could not be renamed; given its old name back "
           u"(temporary names that could not be restored: a.tmp, b.tmp)"_s;
    QTest::newRow("a system's error within a message")
        << core_text(CoreText::FailedStatus)
               .arg(core_text(CoreText::FolderNotCreated).arg(u"Permission denied"_s))
        << u"✗ Could not create the folder: Permission denied"_s;
    QTest::newRow("unknown text") << u"别的文字"_s << u"别的文字"_s;
    QTest::newRow("a name that holds a text") << u"成功.txt"_s << u"成功.txt"_s;
}

void TestShownMessages::translates_whole_and_filled_in_texts()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(shown_message(message), shown);
}

QTEST_GUILESS_MAIN(TestShownMessages)
#include "tst_shown_messages.moc"
