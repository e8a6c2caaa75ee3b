#include "core/online/auth_token_file.h"
#include "ui/account/auth_integration.h"
#include "ui/account/user_button.h"
#include "ui/account/user_panel.h"

#include "support/fake_account_service.h"
#include "support/ui/png_image.h"
#include "support/ui/scripted_dialogs.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

namespace {

QByteArray user_info_answer(const QJsonObject& user_info)
{
    return R"({"code":1,"data":{"user_info":)" + QJsonDocument(user_info).toJson(QJsonDocument::Compact)
        + "}}";
}

} // namespace

class TestAccountUser : public QObject {
    Q_OBJECT

private:
    FakeAccountService service;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<AuthIntegration> integration;

    QString token_path() const { return home->filePath(u"auth_token.json"_s); }

    void store_login(const std::optional<QJsonObject>& user_info)
    {
        QString error;
        QVERIFY2(write_token_file(token_path(), u"stored"_s, user_info, &error), qPrintable(error));
    }

    void open_account_area()
    {
        OnlineOptions options;
        options.auth = service.auth_options(home->path());
        options.downloads = service.http_options();
        window = std::make_unique<QWidget>();
        window->resize(900, 60);
        auto* layout = new QHBoxLayout(window.get());
        integration = std::make_unique<AuthIntegration>(window.get(), *dialogs, options);
        integration->setup_ui_in_action_bar(layout);
    }

    UserButton& button() { return *integration->user_button; }

    // Logged in as 小明, with the user panel open.
    void open_panel()
    {
        store_login(QJsonObject {{u"nickname"_s, u"小明"_s}});
        open_account_area();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        button().click();
        QVERIFY(button().panel_popup && button().panel_popup->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(service.isValid(), qPrintable(service.error()));
        service.server.route("GET", u"/avatar.png"_s, HttpResponse::text(png_image(80, 40), "image/png"));
    }

    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogs>();
        service.answer(u"/user/check_login"_s, R"({"code":1})");
        service.answer(u"/logout"_s, R"({"code":1})");
        service.answer(u"/soft_desktop/get_user_info"_s, user_info_answer({{u"nickname"_s, u"小明"_s}}));
    }
    void cleanup()
    {
        integration.reset();
        window.reset();
    }

    void button_shows_the_stored_login_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("user_info"); // JSON, empty for null
        QTest::addColumn<QString>("text");
        QTest::newRow("logged out") << false << QByteArray() << u"登录"_s;
        QTest::newRow("nickname") << true << QByteArray(R"({"nickname":"老王"})") << u"老王"_s;
        QTest::newRow("no nickname") << true << QByteArray(R"({"level":2})") << u"用户"_s;
        QTest::newRow("no user information") << true << QByteArray() << u"已登录"_s;
        QTest::newRow("ampersand is a character") << true << QByteArray(R"({"nickname":"A&B"})") << u"A&&B"_s;
    }
    void button_shows_the_stored_login()
    {
        QFETCH(bool, stored);
        QFETCH(QByteArray, user_info);
        QFETCH(QString, text);
        if (stored)
            store_login(user_info.isEmpty() ? std::nullopt
                                            : std::optional(QJsonDocument::fromJson(user_info).object()));
        open_account_area();
        QCOMPARE(button().text(), text);
    }

    void panel_opens_right_aligned_under_the_button_and_closes_outside()
    {
        open_panel();
        QWidget* popup = button().panel_popup;
        const QPoint corner = button().mapToGlobal(button().rect().bottomLeft());
        QCOMPARE(popup->geometry().top(), corner.y());
        QCOMPARE(popup->geometry().left() + popup->width(), corner.x() + button().width());
        QVERIFY(popup->width() >= 300 && popup->height() >= 350);
        QCOMPARE(button().user_panel->nickname_label->text(), u"小明"_s);
        QCOMPARE(button().user_panel->account_label->text(), u"账户: 小明"_s);
        QCOMPARE(button().user_panel->status_value->text(), u"已登录"_s);

        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
        QTRY_VERIFY(!popup->isVisible());
    }

    void panel_shows_service_texts_as_plain_text()
    {
        store_login(QJsonObject {{u"nickname"_s, u"<b>x</b>"_s}});
        open_account_area();
        button().click();
        QCOMPARE(button().user_panel->nickname_label->text(), u"<b>x</b>"_s);
        QCOMPARE(button().user_panel->nickname_label->textFormat(), Qt::PlainText);
        QCOMPARE(button().user_panel->account_label->textFormat(), Qt::PlainText);
    }

    void panel_records_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("account");
        QTest::newRow("none") << QByteArray() << u"未登录"_s << u"账户"_s;
        QTest::newRow("empty") << QByteArray("{}") << u"未登录"_s << u"账户"_s;
        QTest::newRow("no nickname") << QByteArray(R"({"level":1})") << u"未知用户"_s << u"账户: 未知用户"_s;
    }
    void panel_records()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        QFETCH(QString, account);
        UserPanel panel;
        panel.set_user_info(
            record.isEmpty() ? std::nullopt : std::optional(QJsonDocument::fromJson(record).object()));
        QCOMPARE(panel.nickname_label->text(), name);
        QCOMPARE(panel.account_label->text(), account);
    }

    void avatar_is_a_circle_or_stays_grey_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shown");
        QTest::newRow("image") << u"/avatar.png"_s << true;
        QTest::newRow("404") << u"/missing.png"_s << false;
    }
    void avatar_is_a_circle_or_stays_grey()
    {
        QFETCH(QString, path);
        QFETCH(bool, shown);
        UserPanel panel(nullptr, service.http_options());
        panel.set_user_info(
            QJsonObject {{u"nickname"_s, u"小明"_s}, {u"avatar"_s, service.server.url(path).toString()}});
        const QPixmap avatar = panel.avatar_label->pixmap();
        QCOMPARE(!avatar.isNull(), shown);
        if (shown) {
            QCOMPARE(avatar.size(), QSize(60, 60));
            const QImage image = avatar.toImage();
            QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
            QCOMPARE(image.pixel(30, 15), QColor(Qt::blue).rgba());
        }
    }

    void logout_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::newRow("confirmed") << true << 200 << u"information"_s << u"成功"_s << u"已退出登录"_s
                                   << u"登录"_s;
        QTest::newRow("request fails")
            << true << 500 << u"warning"_s << u"错误"_s << u"退出登录失败"_s << u"登录"_s;
        QTest::newRow("answered No") << false << 200 << u"question"_s << u"确认退出登录"_s
                                     << u"确定要退出登录吗？"_s << u"小明"_s;
    }
    void logout()
    {
        QFETCH(bool, confirm);
        QFETCH(int, status);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, button);
        service.answer(u"/logout"_s, R"({"code":1})", status);
        open_panel();
        dialogs->question_answers.enqueue(confirm);
        if (status == 500)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^退出登录失败: "_s));
        this->button().user_panel->logout_btn->click();

        QCOMPARE(dialogs->shown[0].kind, u"question"_s);
        QCOMPARE(dialogs->shown[0].title, u"确认退出登录"_s);
        QCOMPARE(dialogs->last().kind, kind);
        QCOMPARE(dialogs->last().title, title);
        QCOMPARE(dialogs->last().text, text);
        QCOMPARE(this->button().text(), button);
        QCOMPARE(this->button().panel_popup->isVisible(), !confirm);
        QCOMPARE(QFile::exists(token_path()), !confirm);
    }

    void refresh_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("new information") << user_info_answer({{u"nickname"_s, u"小明2"_s}})
                                         << u"information"_s << u"用户信息已刷新"_s << u"小明2"_s;
        QTest::newRow("refused") << QByteArray(R"({"code":0})") << u"warning"_s << u"刷新用户信息失败"_s
                                 << u"小明"_s;
    }
    void refresh()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, name);
        open_panel();
        service.answer(u"/soft_desktop/get_user_info"_s, answer);
        button().user_panel->refresh_btn->click();
        QCOMPARE(dialogs->last().kind, kind);
        QCOMPARE(dialogs->last().text, text);
        QCOMPARE(button().user_panel->nickname_label->text(), name);
        // A refresh never renames the button.
        QCOMPARE(button().text(), u"小明"_s);
    }
};

QTEST_MAIN(TestAccountUser)
#include "tst_account_user.moc"
