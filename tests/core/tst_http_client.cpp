#include "core/online/http_client.h"

#include "support/fake_http_server.h"
#include "support/test_ca.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace Qt::StringLiterals;
using namespace quorlin;
using namespace quorlin::test;

class TestHttpClient : public QObject {
    Q_OBJECT

private:
    TestCa ca;

    HttpOptions trusting_test_ca(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        return HttpOptions {timeout, ca.ca_file()};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(ca.isValid(), qPrintable(ca.error())); }

    void form_encoding_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("unreserved kept")
            << u"client_type"_s << u"a-Z_0.9~"_s << QByteArray("client_type=a-Z_0.9~");
        QTest::newRow("space is plus") << u"q"_s << u"a b"_s << QByteArray("q=a+b");
        QTest::newRow("reserved escaped")
            << u"k"_s << u"a+b&c=d/e%"_s << QByteArray("k=a%2Bb%26c%3Dd%2Fe%25");
        QTest::newRow("utf-8") << u"名"_s << u"文件"_s << QByteArray("%E5%90%8D=%E6%96%87%E4%BB%B6");
    }
    void form_encoding()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, encoded);
        QCOMPARE(form_encode({{key, value}}), encoded);
    }

    void form_fields_keep_their_order()
    {
        QCOMPARE(form_encode({{u"b"_s, u"1"_s}, {u"a"_s, u"2"_s}}), QByteArray("b=1&a=2"));
    }

    void post_without_body_has_length_zero_and_no_type()
    {
        FakeHttpServer server;
        server.route("POST", u"/empty"_s, HttpResponse::json("{}"));
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http({"POST", server.url(u"/empty"_s), {{"token", "t1"}}, {}}, {});
        QVERIFY2(reply.answered, qPrintable(reply.error));
        const HttpRequest request = server.requests().value(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("content-length"), QByteArray("0"));
        QVERIFY(!request.has_header("content-type"));
        QCOMPARE(request.header("token"), QByteArray("t1"));
    }

    void https_with_trusted_authority_answers()
    {
        FakeHttpServer server;
        server.use_tls(ca.server_certificate(), ca.server_key());
        server.route("GET", u"/hello"_s, HttpResponse::text("hi", "text/plain", 201));
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http({"GET", server.url(u"/hello?a=1"_s), {}, {}}, trusting_test_ca());
        QVERIFY2(reply.answered, qPrintable(reply.error));
        QCOMPARE(reply.status, 201);
        QCOMPARE(reply.body, QByteArray("hi"));
        QCOMPARE(server.requests().value(0).query.queryItemValue(u"a"_s), u"1"_s);
    }

    void https_refuses_untrusted_certificates_data()
    {
        QTest::addColumn<bool>("trust_test_ca");
        QTest::newRow("self-signed server") << true;
        QTest::newRow("authority not trusted") << false;
    }
    void https_refuses_untrusted_certificates()
    {
        QFETCH(bool, trust_test_ca);
        FakeHttpServer server;
        if (trust_test_ca)
            server.use_tls(ca.untrusted_certificate(), ca.untrusted_key());
        else
            server.use_tls(ca.server_certificate(), ca.server_key());
        server.route("GET", u"/hello"_s, HttpResponse::text("hi", "text/plain"));
        QVERIFY(server.start_in_thread());
        const HttpOptions options = trust_test_ca ? trusting_test_ca() : HttpOptions {};
        const HttpReply reply = send_http({"GET", server.url(u"/hello"_s), {}, {}}, options);
        QVERIFY(!reply.answered);
        QVERIFY(!reply.error.isEmpty());
        QVERIFY(server.requests().isEmpty());
    }

    void redirects_are_followed()
    {
        FakeHttpServer server;
        server.route("GET", u"/old"_s, HttpResponse::redirect(u"/new"_s));
        server.route("GET", u"/new"_s, HttpResponse::text("moved", "text/plain"));
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http({"GET", server.url(u"/old"_s), {}, {}}, {});
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, QByteArray("moved"));
    }

    void https_never_redirects_to_http()
    {
        FakeHttpServer plain;
        plain.route("GET", u"/target"_s, HttpResponse::text("plain", "text/plain"));
        QVERIFY(plain.start_in_thread());
        FakeHttpServer secure;
        secure.use_tls(ca.server_certificate(), ca.server_key());
        secure.route("GET", u"/old"_s, HttpResponse::redirect(plain.url(u"/target"_s).toString()));
        QVERIFY(secure.start_in_thread());
        const HttpReply reply = send_http({"GET", secure.url(u"/old"_s), {}, {}}, trusting_test_ca());
        QVERIFY(!(reply.answered && reply.status == 200));
        QVERIFY(plain.requests().isEmpty());
    }

    void bodies_without_length_or_in_chunks_arrive_whole_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("until close") << false;
        QTest::newRow("chunked") << true;
    }
    void bodies_without_length_or_in_chunks_arrive_whole()
    {
        QFETCH(bool, chunked);
        HttpResponse response = HttpResponse::text(QByteArray(300000, 'x'), "application/octet-stream");
        response.omit_content_length = !chunked;
        response.chunked = chunked;
        response.chunk_size = 100000;
        response.chunk_interval_ms = 20;
        FakeHttpServer server;
        server.route("GET", u"/big"_s, response);
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http({"GET", server.url(u"/big"_s), {}, {}}, {});
        QVERIFY2(reply.answered, qPrintable(reply.error));
        QCOMPARE(reply.body.size(), 300000);
    }

    void only_web_addresses_are_fetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << u"file:///etc/hostname"_s;
        QTest::newRow("data") << u"data:text/plain,hi"_s;
        QTest::newRow("no scheme") << u"example"_s;
    }
    void only_web_addresses_are_fetched()
    {
        QFETCH(QString, address);
        const HttpReply reply = send_http({"GET", QUrl(address), {}, {}}, {});
        QVERIFY(!reply.answered);
        QVERIFY(reply.body.isEmpty());
        QVERIFY(reply.error.startsWith(u"无效的地址: "_s));
    }

    void body_cut_short_is_no_answer()
    {
        // Announces more than it sends, then closes.
        HttpResponse cut = HttpResponse::text("only part", "application/json");
        cut.headers.append({QByteArray("Content-Length"), QByteArray("1000")});
        cut.omit_content_length = true;
        FakeHttpServer server;
        server.route("GET", u"/cut"_s, cut);
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http({"GET", server.url(u"/cut"_s), {}, {}}, {});
        QVERIFY(!reply.answered);
        QVERIFY(!reply.error.isEmpty());
    }

    void silence_longer_than_the_time_out_fails()
    {
        HttpResponse late = HttpResponse::text("late", "text/plain");
        late.delay_ms = 2000;
        FakeHttpServer server;
        server.route("GET", u"/slow"_s, late);
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http(
            {"GET", server.url(u"/slow"_s), {}, {}}, HttpOptions {std::chrono::milliseconds(200), {}});
        QVERIFY(!reply.answered);
        QCOMPARE(reply.error, u"请求超时"_s);
    }

    void an_abort_ends_the_running_request_and_refuses_later_ones()
    {
        HttpResponse never = HttpResponse::text("late", "text/plain");
        never.delay_ms = 60000;
        FakeHttpServer server;
        server.route("GET", u"/slow"_s, never);
        QVERIFY(server.start_in_thread());
        const HttpOptions options {std::chrono::seconds(30), {}, std::make_shared<HttpAbort>()};
        const HttpCall call {"GET", server.url(u"/slow"_s), {}, {}};
        HttpReply running;
        std::thread caller([&] { running = send_http(call, options); });
        QTRY_VERIFY(!server.requests_to(u"/slow"_s).isEmpty());
        options.abort->abort();
        caller.join();
        QVERIFY(!running.answered);
        QCOMPARE(running.error, u"请求已取消"_s);

        const HttpReply later = send_http(call, options);
        QCOMPARE(later.error, u"请求已取消"_s);
        QCOMPARE(server.requests_to(u"/slow"_s).size(), 1);
        // Another owner's requests go on.
        server.route("GET", u"/slow"_s, HttpResponse::text("now", "text/plain"));
        QCOMPARE(send_http(call, HttpOptions {}).body, QByteArray("now"));
    }

    // Answers are small (JSON, a picture); a huge one must not fill the memory.
    void answer_larger_than_the_limit_is_no_answer()
    {
        FakeHttpServer server;
        server.route("GET", u"/huge"_s, HttpResponse::text(QByteArray(9 << 20, 'x'), "image/png"));
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http({"GET", server.url(u"/huge"_s), {}, {}}, {});
        QVERIFY(!reply.answered);
        QVERIFY(reply.body.isEmpty());
        QCOMPARE(reply.error, u"回复过大"_s);
    }

    // Each piece arrives within the time-out, but the whole takes far longer:
    // a caller that waits (the window) must not be held for ever.
    void trickling_answer_ends_after_three_time_outs()
    {
        HttpResponse trickle = HttpResponse::text(QByteArray(40, 'x'), "text/plain");
        trickle.chunked = true;
        trickle.chunk_size = 1;
        trickle.chunk_interval_ms = 100;
        FakeHttpServer server;
        server.route("GET", u"/trickle"_s, trickle);
        QVERIFY(server.start_in_thread());
        const HttpReply reply = send_http(
            {"GET", server.url(u"/trickle"_s), {}, {}}, HttpOptions {std::chrono::milliseconds(300), {}});
        QVERIFY(!reply.answered);
        QCOMPARE(reply.error, u"请求超时"_s);
    }

    // A request waited for on the window's thread must not run that thread's
    // timers or queued calls meanwhile: they would open dialogs or start
    // another request in the middle of this one.
    void a_waiting_request_runs_nothing_else_on_its_thread()
    {
        HttpResponse late = HttpResponse::text("late", "text/plain");
        late.delay_ms = 300;
        FakeHttpServer server;
        server.route("GET", u"/slow"_s, late);
        QVERIFY(server.start_in_thread());
        bool in_request = false;
        bool ran_inside = false;
        int ran = 0;
        QObject context;
        QTimer::singleShot(0, &context, [&] { ran_inside |= in_request, ++ran; });
        QMetaObject::invokeMethod(
            &context, [&] { ran_inside |= in_request, ++ran; }, Qt::QueuedConnection);
        in_request = true;
        const HttpReply reply = send_http({"GET", server.url(u"/slow"_s), {}, {}}, {});
        in_request = false;
        QVERIFY2(reply.answered, qPrintable(reply.error));
        QCOMPARE(reply.body, QByteArray("late"));
        QTRY_COMPARE(ran, 2);
        QVERIFY(!ran_inside);
    }

    void server_in_its_own_thread_answers_a_blocked_caller()
    {
        FakeHttpServer server;
        server.route("GET", u"/x"_s, HttpResponse::text("threaded", "text/plain"));
        QVERIFY(server.start_in_thread());
        // This thread runs no event loop while it waits.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(5000));
        socket.write("GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        while (!answer.endsWith("threaded") && socket.waitForReadyRead(5000))
            answer += socket.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
        QVERIFY(answer.endsWith("threaded"));
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
