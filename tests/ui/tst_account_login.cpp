#include "ui/account/auth_integration.h"
#include "ui/account/login_dialog.h"
#include "ui/account/user_button.h"
#include "ui/widgets/web_address.h"

#include "support/fake_account_service.h"
#include "support/ui/opened_urls.h"
#include "support/ui/scripted_dialogs.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// Out of the test class: moc takes "//" inside a raw string for a comment.
const QByteArray LOGIN_PAGE_ANSWER = R"({"code":1,"data":{"login_url":"https://login.test/desk"}})";
// A login page the browser is not given: its address would carry the ticket.
const QByteArray UNSUPPORTED_LOGIN_PAGE_ANSWER = R"({"code":1,"data":{"login_url":"ftp://login.test/desk"}})";

// What the login dialog showed at one moment.
struct DialogState {
    QString status;
    int maximum = -1;
    int value = -1;
    QString button;
};

DialogState state_of(const LoginDialog& dialog)
{
    return {dialog.status_label->text(), dialog.progress_bar->maximum(), dialog.progress_bar->value(),
        dialog.cancel_btn->text()};
}

// Runs `step` on the dialog as soon as `ready` holds, from the dialog's own event loop.
void when(QDialog& dialog, std::function<bool()> ready, std::function<void()> step)
{
    auto* timer = new QTimer(&dialog);
    QObject::connect(timer, &QTimer::timeout, &dialog, [timer, ready, step] {
        if (!ready())
            return;
        timer->stop();
        step();
    });
    timer->start(10);
}

} // namespace

class TestAccountLogin : public QObject {
    Q_OBJECT

private:
    FakeAccountService service;
    OpenedUrls browser;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<AuthIntegration> integration;

    // The message boxes shown, without the dialog runs.
    QList<ScriptedDialogs::Shown> boxes() const
    {
        QList<ScriptedDialogs::Shown> result;
        for (const ScriptedDialogs::Shown& shown : dialogs->shown) {
            if (shown.kind != u"exec"_s)
                result.append(shown);
        }
        return result;
    }

    int token_queries() const { return service.server.requests_to(u"/user/desktop_get_token"_s).size(); }

    void open_account_area()
    {
        OnlineOptions options;
        options.auth = service.auth_options(home->path());
        options.auth.open_browser = open_web_address;
        options.downloads = service.http_options();
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        integration = std::make_unique<AuthIntegration>(window.get(), *dialogs, options);
        integration->setup_ui_in_action_bar(layout);
    }

    // The dialog runs modally until it closes (or 15 s pass).
    void script_login(std::function<void(LoginDialog&)> during)
    {
        dialogs->exec_handlers.enqueue([during](QDialog& dialog) {
            QTimer::singleShot(15000, &dialog, &QDialog::reject);
            during(static_cast<LoginDialog&>(dialog));
            return dialog.exec();
        });
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(service.isValid(), qPrintable(service.error())); }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogs>();
        service.issue_token_after(2);
        service.answer(u"/soft_desktop/get_web_login_url"_s, LOGIN_PAGE_ANSWER);
        service.answer(u"/soft_desktop/get_user_info"_s,
            R"({"code":1,"data":{"user_info":{"nickname":"小明","avatar":""}}})");
        service.server.clear_requests();
        browser.clear();
        open_account_area();
    }
    void cleanup()
    {
        integration.reset();
        window.reset();
    }

    void login_success_welcomes_the_user_data()
    {
        QTest::addColumn<QByteArray>("user_info_answer");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("button");
        QTest::newRow("with nickname") << QByteArray(R"({"code":1,"data":{"user_info":{"nickname":"小明"}}})")
                                       << u"欢迎，小明！"_s << u"小明"_s;
        QTest::newRow("without nickname")
            << QByteArray(R"({"code":1,"data":{"user_info":{"level":1}}})") << u"欢迎，用户！"_s << u"用户"_s;
        QTest::newRow("no user information")
            << QByteArray(R"({"code":0})") << u"欢迎，用户！"_s << u"已登录"_s;
    }
    void login_success_welcomes_the_user()
    {
        QFETCH(QByteArray, user_info_answer);
        QFETCH(QString, welcome);
        QFETCH(QString, button);
        service.answer(u"/soft_desktop/get_user_info"_s, user_info_answer);
        DialogState at_success;
        script_login([&](LoginDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), u"登录"_s);
            QCOMPARE(dialog.status_label->text(), u"请在浏览器中完成登录..."_s);
            QCOMPARE(dialog.progress_bar->maximum(), 0);
            connect(&dialog, &LoginDialog::login_success, this, [&] { at_success = state_of(dialog); });
        });
        integration->user_button->click();

        QCOMPARE(boxes().size(), 1);
        QCOMPARE(boxes()[0].kind, u"information"_s);
        QCOMPARE(boxes()[0].title, u"登录成功"_s);
        QCOMPARE(boxes()[0].text, welcome);
        QCOMPARE(at_success.status, u"登录成功！"_s);
        QCOMPARE(at_success.value, 100);
        QCOMPARE(integration->user_button->text(), button);
        QVERIFY(integration->is_logged_in());
        QVERIFY(!integration->login_dialog->isVisible());
        QCOMPARE(browser.urls().size(), 1);
        QVERIFY(browser.urls()[0].toString().startsWith(
            u"https://login.test/desk?client_type=desktop&client_nonce="_s));
    }

    void cancel_stops_the_login()
    {
        service.issue_token_after(1000000);
        script_login([this](LoginDialog& dialog) {
            when(
                dialog, [this] { return token_queries() >= 1; }, [&dialog] { dialog.cancel_btn->click(); });
        });
        integration->user_button->click();
        QVERIFY(!integration->login_dialog->isVisible());
        // The browser login finishes afterwards: too late.
        service.issue_token_after(0);
        const int queries = token_queries();
        QTest::qWait(300);
        QCOMPARE(token_queries(), queries);
        QVERIFY(!integration->is_logged_in());
        QCOMPARE(integration->user_button->text(), u"登录"_s);
        QVERIFY(boxes().isEmpty());
    }

    void escape_closes_the_dialog_but_the_login_goes_on()
    {
        service.issue_token_after(1000000);
        script_login([this](LoginDialog& dialog) {
            when(
                dialog, [this] { return token_queries() >= 1; },
                [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        });
        integration->user_button->click();
        QVERIFY(!integration->login_dialog->isVisible());
        QVERIFY(boxes().isEmpty());

        service.issue_token_after(0);
        QTRY_COMPARE(boxes().size(), 1);
        QCOMPARE(boxes()[0].text, u"欢迎，小明！"_s);
        QCOMPARE(integration->user_button->text(), u"小明"_s);
    }

    void closing_the_window_during_a_login_ends_it_quietly()
    {
        // The token arrives while the window is already gone.
        HttpResponse late = HttpResponse::json(R"({"code":1,"data":{"token":"late"}})");
        late.delay_ms = 300;
        service.server.route("POST", u"/user/desktop_get_token"_s, late);
        script_login([this](LoginDialog& dialog) {
            when(
                dialog, [this] { return token_queries() >= 1; },
                [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        });
        integration->user_button->click();
        integration.reset();
        window.reset();
        QTest::qWait(600);
        QVERIFY(boxes().isEmpty());
        QVERIFY(!QFile::exists(home->filePath(u"auth_token.json"_s)));
    }

    void a_failed_login_is_shown_and_the_dialog_is_reused_data()
    {
        QTest::addColumn<QByteArray>("login_page_answer");
        QTest::addColumn<QString>("console");
        QTest::addColumn<QString>("status");
        QTest::newRow("no login page") << QByteArray(R"({"code":1,"data":{}})") << QString()
                                       << u"错误: 无法获取登录URL，请检查网络连接"_s;
        // The ticket in the address appears neither on the console nor in the dialog.
        QTest::newRow("login page the browser is not given")
            << UNSUPPORTED_LOGIN_PAGE_ANSWER << u"唤起浏览器失败: 不支持的地址"_s
            << u"错误: 无法打开浏览器: 不支持的地址"_s;
    }
    void a_failed_login_is_shown_and_the_dialog_is_reused()
    {
        QFETCH(QByteArray, login_page_answer);
        QFETCH(QString, console);
        QFETCH(QString, status);
        service.answer(u"/soft_desktop/get_web_login_url"_s, login_page_answer);
        if (!console.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(console));
        DialogState failed;
        script_login([&](LoginDialog& dialog) {
            when(
                dialog, [&dialog] { return dialog.status_label->text().startsWith(u"错误"_s); },
                [&] {
                    failed = state_of(dialog);
                    dialog.cancel_btn->click();
                });
        });
        integration->user_button->click();
        QCOMPARE(failed.status, status);
        QCOMPARE(failed.maximum, 100);
        QCOMPARE(failed.value, 0);
        QCOMPARE(failed.button, u"关闭"_s);
        LoginDialog* first = integration->login_dialog;

        DialogState again;
        script_login([&](LoginDialog& dialog) {
            again = state_of(dialog);
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        });
        integration->user_button->click();
        QCOMPARE(integration->login_dialog.data(), first);
        QCOMPARE(again.status, u"请在浏览器中完成登录..."_s);
        QCOMPARE(again.maximum, 100);
        QCOMPARE(again.value, 0);
        QCOMPARE(again.button, u"关闭"_s);
    }
};

QTEST_MAIN(TestAccountLogin)
#include "tst_account_login.moc"
