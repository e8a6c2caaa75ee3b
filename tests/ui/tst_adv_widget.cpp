#include "ui/account/adv_widget.h"

#include "support/fake_http_server.h"
#include "support/ui/opened_urls.h"
#include "support/ui/png_image.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

class TestAdvWidget : public QObject {
    Q_OBJECT

private:
    FakeHttpServer server;
    OpenedUrls browser;

    QJsonObject record(const QString& image_path, const QString& target = u"https://ads.test/go"_s) const
    {
        QJsonObject r;
        if (!image_path.isEmpty())
            r.insert(u"adv_url"_s, server.url(image_path).toString());
        if (!target.isEmpty())
            r.insert(u"target_url"_s, target);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        server.route("GET", u"/wide.png"_s, HttpResponse::text(png_image(240, 40), "image/png"));
        server.route("GET", u"/square.png"_s, HttpResponse::text(png_image(100, 100), "image/png"));
        server.route("GET", u"/broken.png"_s, HttpResponse::text("not a picture", "image/png"));
        // Keeps trickling in for far longer than any test runs.
        HttpResponse slow = HttpResponse::text(QByteArray(1 << 20, ' '), "image/png");
        slow.chunked = true;
        slow.chunk_size = 64;
        slow.chunk_interval_ms = 1;
        server.route("GET", u"/slow.png"_s, slow);
        QVERIFY(server.start_in_thread());
    }
    void init() { browser.clear(); }

    void placeholder_until_an_image_arrives()
    {
        AdvWidget widget;
        QCOMPARE(widget.label()->text(), u"广告位"_s);
        QCOMPARE(widget.label()->size(), QSize(120, 30));
        QTest::mouseClick(widget.label(), Qt::LeftButton);
        QVERIFY(browser.urls().isEmpty());
    }

    void images_are_fitted_to_the_slot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("240x40") << u"/wide.png"_s << QSize(120, 20);
        QTest::newRow("100x100") << u"/square.png"_s << QSize(30, 30);
    }
    void images_are_fitted_to_the_slot()
    {
        QFETCH(QString, path);
        QFETCH(QSize, shown);
        AdvWidget widget;
        widget.set_adv(record(path));
        QTRY_VERIFY(!widget.label()->pixmap().isNull());
        QCOMPARE(widget.label()->pixmap().size(), shown);
        QVERIFY(widget.label()->text().isEmpty());
        // Rounded: the corner pixel is transparent, the middle one is not.
        const QImage image = widget.label()->pixmap().toImage();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(shown.width() / 2, shown.height() / 2)), 255);

        QTest::mouseClick(widget.label(), Qt::RightButton);
        QCOMPARE(browser.urls(), QList<QUrl> {QUrl(u"https://ads.test/go"_s)});
    }

    void failures_keep_the_placeholder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        QTest::newRow("no adv_url") << QString() << u"广告错误: 广告URL为空"_s;
        QTest::newRow("404") << u"/missing.png"_s << u"广告错误: 下载广告失败: 404"_s;
    }
    void failures_keep_the_placeholder()
    {
        QFETCH(QString, path);
        QFETCH(QString, line);
        AdvWidget widget;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
        widget.set_adv(record(path));
        QTest::qWait(300);
        QCOMPARE(widget.label()->text(), u"广告位"_s);
        QVERIFY(widget.label()->pixmap().isNull());
        QTest::mouseClick(widget.label(), Qt::LeftButton);
        QVERIFY(browser.urls().isEmpty());
    }

    void undecodable_image_leaves_an_empty_label_that_still_opens_the_target()
    {
        AdvWidget widget;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^显示广告失败: "_s));
        widget.set_adv(record(u"/broken.png"_s));
        QTRY_VERIFY(widget.label()->text().isEmpty());
        QVERIFY(widget.label()->pixmap().isNull());
        QTest::mouseClick(widget.label(), Qt::LeftButton);
        QCOMPARE(browser.urls().size(), 1);
    }

    void destroying_the_slot_ends_its_download()
    {
        auto widget = std::make_unique<AdvWidget>();
        widget->set_adv(record(u"/slow.png"_s));
        AdvLoader* loader = widget->loader();
        QString failure;
        connect(
            loader, &AdvLoader::error, loader, [&](const QString& message) { failure = message; },
            Qt::DirectConnection);
        QTRY_VERIFY(!server.requests_to(u"/slow.png"_s).isEmpty());
        widget.reset();
        QVERIFY(loader->wait(5000));
        QCOMPARE(failure, u"加载广告失败: 请求已取消"_s);
    }

    void only_web_targets_are_opened_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("none") << QString();
        QTest::newRow("local file") << u"file:///etc/passwd"_s;
    }
    void only_web_targets_are_opened()
    {
        QFETCH(QString, target);
        AdvWidget widget;
        if (!target.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^打开广告链接失败: "_s));
        widget.set_adv(record(u"/wide.png"_s, target));
        QTRY_VERIFY(!widget.label()->pixmap().isNull());
        QTest::mouseClick(widget.label(), Qt::LeftButton);
        QVERIFY(browser.urls().isEmpty());
    }
};

QTEST_MAIN(TestAdvWidget)
#include "tst_adv_widget.moc"
