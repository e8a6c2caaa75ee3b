#include "ui/widgets/qt_translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

class TestQtTranslation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void missing_translation_leaves_english();
    void standard_buttons_speak_chinese();
};

void TestQtTranslation::missing_translation_leaves_english()
{
    QVERIFY(!install_qt_translation(*qApp, QLocale(QLocale::Zulu, QLocale::SouthAfrica)));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), u"OK"_s);
}

void TestQtTranslation::standard_buttons_speak_chinese()
{
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_zh_CN.qm"_s;
    if (!QFileInfo::exists(file))
        QSKIP("Qt's Chinese translation is not installed");
    QVERIFY(install_qt_translation(*qApp, QLocale(QLocale::Chinese, QLocale::China)));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), u"确定"_s);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), u"取消"_s);
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), u"是(&Y)"_s);
}

QTEST_MAIN(TestQtTranslation)
#include "tst_qt_translation.moc"
