#include "core/online/update_check.h"
#include "ui/dialogs/update_dialog.h"
#include "ui/main_window/main_window.h"

#include "support/fake_http_server.h"
#include "support/ui/scripted_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {
const QString CHECK_PATH = u"/api/v1/updates/check/"_s;
// Out of the test class: moc takes "//" inside a raw string for a comment.
const QByteArray FULL_OFFER
    = R"({"has_update":true,"version":"1.2.0","download_url":"http://u.test/p.zip","package_hash":"h"})";
} // namespace

class TestUpdateDialog : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    FakeHttpServer server;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainWindow> window;

    void answer(const QByteArray& body, int status = 200)
    {
        server.route("GET", CHECK_PATH, HttpResponse::text(body, "application/json", status));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", QFile::encodeName(home.path()));
        QVERIFY(server.start_in_thread());
        qputenv("QUORLIN_UPDATE_URL", server.url(CHECK_PATH).toEncoded());
    }

    void init()
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        window = std::make_unique<MainWindow>(*dialogs);
        server.clear_requests();
    }
    void cleanup() { window.reset(); }

    void check_outcomes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("kind"); // of the one dialog shown, empty for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // prefix
        const QByteArray none = R"({"has_update":false})";
        const QByteArray html = "<!DOCTYPE html><html><body>Bad Gateway</body></html>";
        const QByteArray as_text
            = R"({"has_update":"false","version":"2.0","download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})";
        const QByteArray no_hash
            = R"({"has_update":true,"version":"2.0","download_url":"http:\/\/u.test\/p.zip","package_hash":""})";
        const QString latest = u"当前版本: 1.0.1\n\n您使用的是最新版本！"_s;
        QTest::newRow("manual, no update")
            << none << 200 << false << u"information"_s << u"检查更新"_s << latest;
        QTest::newRow("silent, no update") << none << 200 << true << QString() << QString() << QString();
        QTest::newRow("manual, HTML error page")
            << html << 502 << false << u"warning"_s << u"更新错误"_s << u"检查更新失败: 无效的JSON: "_s;
        QTest::newRow("silent, HTML error page")
            << html << 502 << true << QString() << QString() << QString();
        QTest::newRow("manual, 500 without has_update")
            << QByteArray(R"({"detail":"x"})") << 500 << false << u"information"_s << u"检查更新"_s << latest;
        QTest::newRow("has_update as text")
            << as_text << 200 << true << u"exec"_s << u"发现新版本"_s << QString();
        QTest::newRow("silent, empty hash") << no_hash << 200 << true << QString() << QString() << QString();
        QTest::newRow("manual, empty hash") << no_hash << 200 << false << u"information"_s << u"检查更新"_s
                                            << u"发现新版本 2.0，但更新包信息不完整，暂时无法更新。"_s;
    }
    void check_outcomes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, silent);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        answer(body, status);
        window->check_update(silent);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].query.toString(), u"software=10002&version=1.0.1"_s);
        QCOMPARE(dialogs->shown.size(), kind.isEmpty() ? 0 : 1);
        if (kind.isEmpty())
            return;
        QCOMPARE(dialogs->last().kind, kind);
        QCOMPARE(dialogs->last().title, title);
        QVERIFY2(dialogs->last().text.startsWith(text), qPrintable(dialogs->last().text));
    }

    void unreachable_service_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("manual") << false;
    }
    void unreachable_service()
    {
        QFETCH(bool, silent);
        FakeHttpServer gone;
        QVERIFY(gone.start_in_thread());
        const QByteArray address = gone.url(CHECK_PATH).toEncoded();
        gone.stop();
        qputenv("QUORLIN_UPDATE_URL", address);
        window->check_update(silent);
        qputenv("QUORLIN_UPDATE_URL", server.url(CHECK_PATH).toEncoded());
        QCOMPARE(dialogs->shown.size(), silent ? 0 : 1);
        if (!silent)
            QVERIFY(dialogs->last().text.startsWith(u"检查更新失败: "_s));
        QVERIFY(window->isEnabled());
    }

    void menu_item_checks_manually()
    {
        QAction* check = window->action("check_update");
        QVERIFY(check);
        answer(R"({"has_update":false})");
        check->trigger();
        QCOMPARE(dialogs->last().title, u"检查更新"_s);
    }

    void dialog_shows_version_and_notes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("notes");
        QTest::newRow("two lines") << QByteArray(
            R"({"has_update":true,"version":"1.2.0","update_log":"修复\n新增",)"
            R"("download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})")
                                   << u"最新版本: 1.2.0"_s << u"修复\n新增"_s;
        QTest::newRow("no notes, no version")
            << QByteArray(R"({"has_update":true,"download_url":"http:\/\/u.test\/p.zip","package_hash":"h"})")
            << u"最新版本: "_s << u"暂无更新日志"_s;
    }
    void dialog_shows_version_and_notes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, version);
        QFETCH(QString, notes);
        answer(body);
        QString shown_version;
        QString shown_notes;
        QSize size;
        dialogs->exec_handlers.enqueue([&](QDialog& dialog) {
            auto& update = static_cast<UpdateDialog&>(dialog);
            shown_version = update.version_label->text();
            shown_notes = update.log_browser->toPlainText();
            size = update.size();
            return int(QDialog::Rejected);
        });
        window->check_update(true);
        QCOMPARE(shown_version, version);
        QCOMPARE(shown_notes, notes);
        QCOMPARE(size, QSize(500, 400));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("accepted_action");
        QTest::newRow("remind later") << u"remind_later"_s << int(QDialog::Rejected) << false;
        QTest::newRow("update now") << u"accept_update"_s << int(QDialog::Accepted) << true;
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(bool, accepted_action);
        bool ran = false;
        UpdateDialog dialog(nullptr, u"1.2.0"_s, u"x"_s, [&ran] { ran = true; });
        QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>(button)->click(); });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(ran, accepted_action);
    }

    // The notes come from the service: they must not pull local files into
    // the window (a pipe there would hang it).
    void notes_never_load_local_files()
    {
        QTemporaryDir folder;
        const QString picture = folder.filePath(u"big.png"_s);
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        UpdateDialog dialog(
            nullptr, u"1.2.0"_s, u"<img src=\"%1\"><img src=\"file://%1\">"_s.arg(picture), [] {});
        dialog.log_browser->document()->adjustSize();
        QVERIFY2(dialog.log_browser->document()->size().height() < 100,
            qPrintable(QString::number(dialog.log_browser->document()->size().height())));
    }

    void updater_that_cannot_start_keeps_the_program_running()
    {
        answer(FULL_OFFER);
        dialogs->exec_handlers.enqueue([](QDialog& dialog) {
            static_cast<UpdateDialog&>(dialog).accept_update();
            return int(QDialog::Accepted);
        });
        window->show();
        window->check_update(false);
        QCOMPARE(dialogs->last().kind, u"warning"_s);
        QCOMPARE(dialogs->last().title, u"更新错误"_s);
        QCOMPARE(dialogs->last().text,
            u"无法启动更新程序: 找不到更新程序: "_s + QCoreApplication::applicationDirPath() + u"/updater"_s);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_update_dialog.moc"
