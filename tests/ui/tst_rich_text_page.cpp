#include "core/base/help_content.h"
#include "ui/dialogs/rich_text_page.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;

// A help page fits the screen: a long one scrolls, a short one shows whole.
class TestRichTextPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void page_fits_the_screen_data();
    void page_fits_the_screen();
};

void TestRichTextPage::page_fits_the_screen_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short page") << u"<b>正则(1)</b>: 使用正则表达式<br>第二行"_s << false;
    QTest::newRow("help contents") << help_contents().text << true;
    QTest::newRow("long lines wrap") << u"<p>%1</p>"_s.arg(u"很长的一行 "_s.repeated(600)) << true;
}

void TestRichTextPage::page_fits_the_screen()
{
    QFETCH(QString, html);
    QFETCH(bool, scrolls);
    RichTextPage page(u"帮助内容"_s, html);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.text->text(), html);
    QCOMPARE(page.text->textFormat(), Qt::RichText);
    QVERIFY(page.height() <= QGuiApplication::primaryScreen()->availableGeometry().height());
    QCOMPARE(page.scroll->verticalScrollBar()->maximum() > 0, scrolls);
    // Nothing is cut off: the text has its whole height, at its width.
    QVERIFY(page.text->height() >= page.text->heightForWidth(page.text->width()));
    QVERIFY(page.text->width() <= page.scroll->viewport()->width());
}

QTEST_MAIN(TestRichTextPage)
#include "tst_rich_text_page.moc"
