#include "core/online/auth_token_file.h"
#include "ui/account/auth_integration.h"
#include "ui/main_window/main_window.h"

#include "support/fake_account_service.h"
#include "support/ui/opened_urls.h"
#include "support/ui/scripted_dialogs.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// Out of the test class: moc takes "//" inside a raw string for a comment.
const QByteArray FEEDBACK_PAGE = R"({"code":1,"data":{"url":"https://fb.test/?soft="}})";

const char* const SETTINGS[] = {"QUORLIN_SERVICE_URL", "QUORLIN_SIGNING_KEY", "QUORLIN_UPDATE_URL",
    "QUORLIN_EXTRA_CA", "QUORLIN_CONTACT_EMAIL", "QUORLIN_CONTACT_PHONE", "QUORLIN_CONTACT_WEBSITE"};

} // namespace

class TestAccountWindow : public QObject {
    Q_OBJECT

private:
    FakeAccountService service;
    OpenedUrls browser;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<ScriptedDialogs> dialogs;

    void use_service()
    {
        qputenv("QUORLIN_SERVICE_URL", service.server.url().toEncoded());
        qputenv("QUORLIN_EXTRA_CA", QFile::encodeName(service.ca.ca_file()));
        qputenv("QUORLIN_SIGNING_KEY", FakeAccountService::SIGNING_KEY);
    }

    QPushButton* feedback_button(MainWindow& window) const
    {
        return window.findChild<QPushButton*>(u"open_feedback"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(service.isValid(), qPrintable(service.error()));
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(home->path()));
        for (const char* setting : SETTINGS)
            qputenv(setting, QByteArray());
        dialogs = std::make_unique<ScriptedDialogs>();
        browser.clear();
        service.server.clear_requests();
    }

    void stored_login_is_verified_while_the_window_is_built()
    {
        QDir().mkpath(home->filePath(u".quorlin"_s));
        QString error;
        QVERIFY(write_token_file(home->filePath(u".quorlin/auth_token.json"_s), u"stored"_s,
            QJsonObject {{u"nickname"_s, u"老王"_s}}, &error));
        service.answer(u"/user/check_login"_s, R"({"code":1})");
        use_service();
        MainWindow window(*dialogs);
        const QList<HttpRequest> checks = service.server.requests_to(u"/user/check_login"_s);
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].form_value(u"token"_s), u"stored"_s);
        QVERIFY(window.auth_integration->is_logged_in());
        QCOMPARE(window.findChild<QPushButton*>(u"user_button"_s)->text(), u"老王"_s);
    }

    void account_area_sits_at_the_right_of_the_action_bar()
    {
        use_service();
        MainWindow window(*dialogs);
        window.show();
        auto* bar = window.findChild<QFrame*>(u"action_bar"_s);
        QVERIFY(bar);
        auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(0)->widget(), feedback_button(window));
        QVERIFY(layout->itemAt(1)->spacerItem());
        QCOMPARE(layout->itemAt(2)->widget()->objectName(), u"open_custom_page"_s);
        QCOMPARE(layout->itemAt(3)->widget()->objectName(), u"adv_widget"_s);
        QCOMPARE(layout->itemAt(4)->widget()->objectName(), u"user_button"_s);
        QCOMPARE(qobject_cast<QPushButton*>(layout->itemAt(4)->widget())->text(), u"登录"_s);
        for (int i : {0, 2, 3, 4})
            QVERIFY(layout->itemAt(i)->widget()->isVisible());
    }

    void feedback_button_opens_the_feedback_page()
    {
        service.answer(u"/soft_desktop/get_feedback_url"_s, FEEDBACK_PAGE);
        use_service();
        MainWindow window(*dialogs);
        feedback_button(window)->click();
        QCOMPARE(browser.urls(), QList<QUrl> {QUrl(u"https://fb.test/?soft=10002"_s)});
        QVERIFY(dialogs->shown.isEmpty());
    }

    void without_settings_the_window_works_offline()
    {
        MainWindow window(*dialogs);
        window.show();
        QVERIFY(!window.auth_integration->is_logged_in());
        for (const QString& name :
            {u"open_feedback"_s, u"open_custom_page"_s, u"adv_widget"_s, u"user_button"_s})
            QVERIFY2(window.findChild<QWidget*>(name)->isHidden(), qPrintable(name));
        window.check_update(false);
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].text, u"检查更新失败: 未配置更新服务地址"_s);
        window.check_update(true);
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY(service.server.requests().isEmpty());
        QVERIFY(browser.urls().isEmpty());
    }
};

QTEST_MAIN(TestAccountWindow)
#include "tst_account_window.moc"
