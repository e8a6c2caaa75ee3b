#include "updater/interface_language.h"
#include "updater/update_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestUpdateWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void card_is_a_fixed_frameless_window_on_top();
    void shows_status_and_progress();
    void cannot_be_closed_while_the_update_runs();
    void language_follows_quorlin_lang_data();
    void language_follows_quorlin_lang();
    // Last: it leaves the English translation installed.
    void speaks_english_when_asked();
};

void TestUpdateWindow::card_is_a_fixed_frameless_window_on_top()
{
    updater::UpdateWindow window;
    window.show();
    window.center_on_screen();
    QCOMPARE(window.size(), QSize(450, 180));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window.pos(),
        QPoint(screen.x() + (screen.width() - 450) / 2, screen.y() + (screen.height() - 180) / 2));
}

void TestUpdateWindow::shows_status_and_progress()
{
    updater::UpdateWindow window;
    auto* status = window.findChild<QLabel*>(u"statusLabel"_s);
    auto* percentage = window.findChild<QLabel*>(u"percentageLabel"_s);
    auto* bar = window.findChild<QProgressBar*>(u"progress_bar"_s);
    QVERIFY(status && percentage && bar);
    QCOMPARE(status->text(), u"准备就绪..."_s);
    QCOMPARE(percentage->text(), u"0%"_s);

    window.update_status(u"正在下载更新包..."_s);
    window.update_progress(37);
    QCOMPARE(status->text(), u"正在下载更新包..."_s);
    QCOMPARE(percentage->text(), u"37%"_s);
    QCOMPARE(bar->value(), 37);
}

// Closing the card would end the program with the package half installed.
void TestUpdateWindow::cannot_be_closed_while_the_update_runs()
{
    updater::UpdateWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
}

void TestUpdateWindow::language_follows_quorlin_lang_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("english");
    // The tests run in the C locale, which speaks Chinese.
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("en") << QByteArray("en") << true;
    QTest::newRow("zh") << QByteArray("zh") << false;
    QTest::newRow("unknown") << QByteArray("fr") << false;
}

void TestUpdateWindow::language_follows_quorlin_lang()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, english);
    if (code.isNull())
        qunsetenv("QUORLIN_LANG");
    else
        qputenv("QUORLIN_LANG", code);
    QCOMPARE(updater::speaks_english(), english);
    qunsetenv("QUORLIN_LANG");
}

void TestUpdateWindow::speaks_english_when_asked()
{
    QVERIFY(updater::install_english(*qApp));
    updater::UpdateWindow window;
    QCOMPARE(window.findChild<QLabel*>(u"titleLabel"_s)->text(), u"Updating the program"_s);
    QCOMPARE(window.findChild<QLabel*>(u"statusLabel"_s)->text(), u"Ready..."_s);
    QCOMPARE(window.findChild<QLabel*>(u"percentageLabel"_s)->text(), u"0%"_s);
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
