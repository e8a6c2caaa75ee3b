#include "core/online/auth_token_file.h"
#include "core/records/interface_language.h"
#include "ui/account/adv_widget.h"
#include "ui/account/auth_integration.h"
#include "ui/account/login_dialog.h"
#include "ui/account/user_button.h"
#include "ui/account/user_panel.h"
#include "ui/widgets/web_address.h"

#include "support/fake_account_service.h"
#include "support/ui/opened_urls.h"
#include "support/ui/scripted_dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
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
} // namespace

// The account area, its login dialog and its boxes under QUORLIN_LANG=en.
class TestEnglishAccount : public QObject {
    Q_OBJECT

private:
    FakeAccountService service;
    OpenedUrls browser;
    QTemporaryDir home;
    ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<AuthIntegration> integration;

    void open_account_area(OnlineOptions options)
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        integration = std::make_unique<AuthIntegration>(window.get(), dialogs, std::move(options));
        integration->setup_ui_in_action_bar(layout);
    }
    OnlineOptions online_options()
    {
        OnlineOptions options;
        options.auth = service.auth_options(home.path());
        options.auth.open_browser = open_web_address;
        options.downloads = service.http_options();
        return options;
    }

    // The login dialog's status once it closes, run from its own event loop.
    QString login_status_after(std::function<void(LoginDialog&)> during)
    {
        QString status;
        dialogs.exec_handlers.enqueue([&](QDialog& dialog) {
            auto& login = static_cast<LoginDialog&>(dialog);
            QTimer::singleShot(15000, &dialog, &QDialog::reject);
            during(login);
            const int result = dialog.exec();
            status = login.status_label->text();
            return result;
        });
        integration->user_button->click();
        return status;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(service.isValid(), qPrintable(service.error()));
        qputenv("QUORLIN_LANG", "en");
        QVERIFY(install_translations(*qApp, interface_language(home.path())));
    }
    void init()
    {
        dialogs.shown.clear();
        service.answer(u"/soft_desktop/get_web_login_url"_s, LOGIN_PAGE_ANSWER);
        service.answer(
            u"/soft_desktop/get_user_info"_s, R"({"code":1,"data":{"user_info":{"nickname":"Ann"}}})");
        service.answer(u"/user/check_login"_s, R"({"code":1})");
        service.answer(u"/logout"_s, R"({"code":1})");
        service.issue_token_after(1);
        QFile::remove(home.filePath(u"auth_token.json"_s));
    }
    void cleanup()
    {
        integration.reset();
        window.reset();
    }

    void action_bar_and_contact_box_speak_english()
    {
        service.answer(u"/soft_desktop/get_custom_url"_s, R"({"code":0})");
        OnlineOptions options = online_options();
        options.contact_email = u"me@maker.test"_s;
        options.contact_phone = u"010-1234"_s;
        open_account_area(options);
        QCOMPARE(integration->contact_button->text(), u"Custom Software / Contact Us"_s);
        QCOMPARE(integration->user_button->text(), u"Log In"_s);
        QTRY_COMPARE(integration->adv_widget->label()->text(), u"Advertisement"_s);

        integration->contact_button->click();
        QCOMPARE(dialogs.last().title, u"Custom Software"_s);
        QCOMPARE(dialogs.last().text,
            u"Thank you for your interest!\n\nFor custom software or any questions,\nplease contact us:\n\n"
            u"📧 E-mail: me@maker.test\n📱 Phone: 010-1234"_s);

        service.answer(u"/soft_desktop/get_feedback_url"_s, R"({"code":1,"data":{"url":""}})");
        integration->open_feedback();
        QCOMPARE(dialogs.last().title, u"Error"_s);
        QCOMPARE(dialogs.last().text,
            u"The feedback address could not be fetched; please check the network connection."_s);
    }

    void login_dialog_speaks_english()
    {
        open_account_area(online_options());
        QString title;
        const QString status = login_status_after([&](LoginDialog& dialog) {
            title = dialog.windowTitle();
            QCOMPARE(dialog.status_label->text(), u"Please complete the login in your browser..."_s);
            QCOMPARE(dialog.cancel_btn->text(), u"Cancel"_s);
        });
        QCOMPARE(title, u"Log In"_s);
        QCOMPARE(status, u"Logged in!"_s);
        QCOMPARE(dialogs.last().title, u"Logged In"_s);
        QCOMPARE(dialogs.last().text, u"Welcome, Ann!"_s);
        QCOMPARE(integration->user_button->text(), u"Ann"_s);
    }

    void login_failure_speaks_english()
    {
        service.answer(u"/soft_desktop/get_web_login_url"_s, R"({"code":0})");
        open_account_area(online_options());
        QString button;
        const QString status = login_status_after([&](LoginDialog& dialog) {
            QTimer* timer = new QTimer(&dialog);
            connect(timer, &QTimer::timeout, &dialog, [&dialog, &button, timer] {
                if (dialog.status_label->text().startsWith(u"Error: "_s)) {
                    timer->stop();
                    button = dialog.cancel_btn->text();
                    // Closed once the dialog has laid the text out.
                    QTimer::singleShot(50, &dialog, &QDialog::reject);
                }
            });
            timer->start(10);
        });
        QCOMPARE(
            status, u"Error: The login address could not be fetched; please check the network connection"_s);
        QCOMPARE(button, u"Close"_s);
        // Wider than the dialog, the reason goes on in a second line instead of being cut.
        const QLabel* label = integration->login_dialog->status_label;
        QVERIFY(label->fontMetrics().horizontalAdvance(status) > label->width());
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(label->height() >= 2 * label->fontMetrics().height());
    }

    void user_panel_and_log_out_speak_english()
    {
        QString error;
        QVERIFY2(write_token_file(home.filePath(u"auth_token.json"_s), u"stored"_s,
                     QJsonObject {{u"nickname"_s, u"Ann"_s}}, &error),
            qPrintable(error));
        open_account_area(online_options());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        UserButton& button = *integration->user_button;
        button.click();
        const UserPanel& panel = *button.user_panel;
        QCOMPARE(panel.account_label->text(), u"Account: Ann"_s);
        QCOMPARE(panel.status_value->text(), u"Logged in"_s);
        QCOMPARE(panel.refresh_btn->text(), u"Refresh Details"_s);
        QCOMPARE(panel.logout_btn->text(), u"Log Out"_s);

        dialogs.question_answers.enqueue(true);
        panel.logout_btn->click();
        QCOMPARE(dialogs.shown.at(0).title, u"Confirm Log Out"_s);
        QCOMPARE(dialogs.shown.at(0).text, u"Do you really want to log out?"_s);
        QCOMPARE(dialogs.last().title, u"Success"_s);
        QCOMPARE(dialogs.last().text, u"Logged out"_s);
        QCOMPARE(button.text(), u"Log In"_s);
    }
};

QTEST_MAIN(TestEnglishAccount)
#include "tst_english_account.moc"
