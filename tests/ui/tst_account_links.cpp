#include "ui/account/adv_widget.h"
#include "ui/account/auth_integration.h"
#include "ui/account/user_button.h"

#include "support/fake_account_service.h"
#include "support/ui/opened_urls.h"
#include "support/ui/png_image.h"
#include "support/ui/scripted_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

// Out of the test class: moc takes "//" inside a raw string for a comment.
const QByteArray CUSTOM_PAGE = R"({"code":1,"data":{"url":"https://custom.test/page"}})";
const QByteArray LOCAL_CUSTOM_PAGE = R"({"code":1,"data":{"url":"file:///etc/passwd"}})";
const QByteArray FEEDBACK_PAGE = R"({"code":1,"data":{"url":"https://fb.test/?soft="}})";
const QByteArray LOCAL_FEEDBACK_PAGE = R"({"code":1,"data":{"url":"file:///tmp/x?soft="}})";

} // namespace

class TestAccountLinks : public QObject {
    Q_OBJECT

private:
    FakeAccountService service;
    OpenedUrls browser;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<QWidget> window;
    QHBoxLayout* layout = nullptr;
    std::unique_ptr<AuthIntegration> integration;

    OnlineOptions online_options() const
    {
        OnlineOptions options;
        options.auth = service.auth_options(home->path());
        options.downloads = service.http_options();
        options.contact_email = u"me@maker.test"_s;
        options.contact_phone = u"010-1234"_s;
        options.contact_website = u"https://maker.test"_s;
        return options;
    }

    void open_account_area(const OnlineOptions& options)
    {
        window = std::make_unique<QWidget>();
        layout = new QHBoxLayout(window.get());
        layout->addWidget(new QPushButton(u"问题反馈"_s));
        integration = std::make_unique<AuthIntegration>(window.get(), *dialogs, options);
        integration->setup_ui_in_action_bar(layout);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(service.isValid(), qPrintable(service.error()));
        service.server.route("GET", u"/ad.png"_s, HttpResponse::text(png_image(240, 40), "image/png"));
    }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogs>();
        browser.clear();
        service.answer(u"/soft_desktop/get_adv"_s, R"({"code":1,"data":[]})");
        service.server.clear_requests();
    }
    void cleanup()
    {
        integration.reset();
        window.reset();
    }

    void action_bar_gets_stretch_contact_ad_and_user_button_at_the_right()
    {
        open_account_area(online_options());
        QCOMPARE(layout->count(), 5);
        QVERIFY(layout->itemAt(1)->spacerItem());
        QCOMPARE(layout->itemAt(2)->widget(), integration->contact_button.data());
        QCOMPARE(layout->itemAt(3)->widget(), integration->adv_widget.data());
        QCOMPARE(layout->itemAt(4)->widget(), integration->user_button.data());
        QCOMPARE(integration->contact_button->text(), u"软件定制 / 联系我们"_s);
        QCOMPARE(integration->user_button->text(), u"登录"_s);
        QCOMPARE(integration->adv_widget->label()->text(), u"广告位"_s);
    }

    void advertisement_at_start_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty list") << QByteArray(R"({"code":1,"data":[]})") << false << QString();
        QTest::newRow("first of two")
            << QByteArray(R"({"code":1,"data":[{"adv_url":"%1"},{"adv_url":"x"}]})") << true << QString();
        QTest::newRow("not a list") << QByteArray(R"({"code":1,"data":{"adv_url":"%1"}})") << false
                                    << u"^加载广告失败: "_s;
    }
    void advertisement_at_start()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, image);
        QFETCH(QString, line);
        answer.replace("%1", service.server.url(u"/ad.png"_s).toEncoded());
        service.answer(u"/soft_desktop/get_adv"_s, answer);
        if (!line.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        open_account_area(online_options());
        const QList<HttpRequest> asked = service.server.requests_to(u"/soft_desktop/get_adv"_s);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].body, QByteArray("soft_number=10002&adv_position=adv_position_01"));
        if (image)
            QTRY_VERIFY(!integration->adv_widget->label()->pixmap().isNull());
        else
            QTest::qWait(100);
        QCOMPARE(service.server.requests_to(u"/ad.png"_s).size(), image ? 1 : 0);
        QCOMPARE(integration->adv_widget->label()->text(), image ? QString() : u"广告位"_s);
    }

    void contact_button_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("page") << CUSTOM_PAGE << u"https://custom.test/page"_s << QString() << QString()
                              << QString();
        QTest::newRow("no page")
            << QByteArray(R"({"code":0})") << QString() << u"information"_s << u"软件定制"_s
            << u"感谢您的关注！\n\n如需软件定制或有任何问题，\n请通过以下方式联系我们：\n\n"
               "📧 邮箱：me@maker.test\n📱 电话：010-1234\n🌐 官网：https://maker.test"_s;
        QTest::newRow("not a web page") << LOCAL_CUSTOM_PAGE << QString() << u"warning"_s << u"错误"_s
                                        << u"打开需求定制页面失败，请稍后重试。"_s;
    }
    void contact_button()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, opened);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        service.answer(u"/soft_desktop/get_custom_url"_s, answer);
        open_account_area(online_options());
        if (kind == u"warning"_s)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^打开需求定制页面失败: "_s));
        integration->contact_button->click();
        QCOMPARE(browser.urls(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl> {QUrl(opened)});
        QCOMPARE(dialogs->last().kind, kind);
        QCOMPARE(dialogs->last().title, title);
        QCOMPARE(dialogs->last().text, text);
    }

    void feedback_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("text");
        QTest::newRow("page") << FEEDBACK_PAGE << u"https://fb.test/?soft=10002"_s << QString();
        QTest::newRow("no page") << QByteArray(R"({"code":1,"data":{"url":""}})") << QString()
                                 << u"无法获取问题反馈链接，请检查网络连接。"_s;
        QTest::newRow("not a web page")
            << LOCAL_FEEDBACK_PAGE << QString() << u"打开反馈页面失败: 不支持的地址"_s;
    }
    void feedback()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, opened);
        QFETCH(QString, text);
        service.answer(u"/soft_desktop/get_feedback_url"_s, answer);
        open_account_area(online_options());
        integration->open_feedback();
        QCOMPARE(browser.urls(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl> {QUrl(opened)});
        QCOMPARE(dialogs->last().kind, text.isEmpty() ? QString() : u"warning"_s);
        QCOMPARE(dialogs->last().text, text);
    }

    void without_a_service_the_account_area_stays_hidden()
    {
        OnlineOptions offline;
        offline.auth.storage_dir = home->path();
        open_account_area(offline);
        window->show();
        QVERIFY(!integration->is_online());
        QVERIFY(integration->contact_button->isHidden());
        QVERIFY(integration->adv_widget->isHidden());
        QVERIFY(integration->user_button->isHidden());
        QVERIFY(service.server.requests().isEmpty());

        open_account_area(online_options());
        window->show();
        QVERIFY(integration->is_online());
        QVERIFY(integration->contact_button->isVisible());
        QVERIFY(integration->adv_widget->isVisible());
        QVERIFY(integration->user_button->isVisible());
    }

    void contact_box_lists_the_configured_lines_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("text");
        const QString intro = u"感谢您的关注！\n\n如需软件定制或有任何问题，\n请通过以下方式联系我们：\n\n"_s;
        QTest::newRow("phone only") << QString() << u"010-1234"_s << QString()
                                    << intro + u"📱 电话：010-1234"_s;
        QTest::newRow("email and website") << u"me@maker.test"_s << QString() << u"https://maker.test"_s
                                           << intro + u"📧 邮箱：me@maker.test\n🌐 官网：https://maker.test"_s;
        QTest::newRow("none") << QString() << QString() << QString() << u"感谢您的关注！"_s;
    }
    void contact_box_lists_the_configured_lines()
    {
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(QString, website);
        QFETCH(QString, text);
        service.answer(u"/soft_desktop/get_custom_url"_s, R"({"code":0})");
        OnlineOptions options = online_options();
        options.contact_email = email;
        options.contact_phone = phone;
        options.contact_website = website;
        open_account_area(options);
        integration->contact_button->click();
        QCOMPARE(dialogs->last().title, u"软件定制"_s);
        QCOMPARE(dialogs->last().text, text);
    }
};

QTEST_MAIN(TestAccountLinks)
#include "tst_account_links.moc"
