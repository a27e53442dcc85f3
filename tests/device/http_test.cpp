/*
 * Runs the HTTP client against a real server on loopback that echoes what it received. A test
 * sends a request, lets the client finish and compares the echoed line, the error or the server's
 * request count. The server works on its own threads, so the tests meet it through atomics that
 * they can wait on. Several tests end a client early to pin down what its destruction does with
 * requests that are waiting or unanswered.
 */
#include "base/files.h"
#include "device/network/curl_http.h"
#include "support/child_process.h"

#include <arpa/inet.h>
#include <atomic>
#include <gmock/gmock.h>
#include <latch>
#include <microhttpd.h>
#include <thread>

namespace lt {
namespace {

using testing::HasSubstr;

/// Answers with the request's method, content type, cookie and body. "/login" sets a cookie, "/missing" is a 404,
/// and "/silent" is not answered while the server lives.
class EchoServer {
public:
    EchoServer(std::string certificate = {}, std::string key = {})
        : _certificate(std::move(certificate)), _key(std::move(key)) {
        // The port stays zero, so the system picks a free one and url() asks the daemon for it
        // later.
        const sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A thread for each connection lets "/silent" block without holding up other requests.
        const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_THREAD_PER_CONNECTION;
        _daemon =
            MHD_start_daemon(flags | (secure() ? MHD_USE_TLS : 0), 0, nullptr, nullptr, serve, this,
                             MHD_OPTION_SOCK_ADDR, &loopback, secure() ? MHD_OPTION_HTTPS_MEM_CERT : MHD_OPTION_END,
                             _certificate.c_str(), MHD_OPTION_HTTPS_MEM_KEY, _key.c_str(), MHD_OPTION_END);
    }
    ~EchoServer() {
        // The flag must be raised before the daemon stops: stopping waits for the connection
        // threads, and one of them may be blocked in "/silent".
        _closing = true;
        _closing.notify_all();
        MHD_stop_daemon(_daemon);
    }

    std::string url(const std::string& path) const {
        const int port = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
        return (secure() ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port) + path;
    }

    std::atomic<int> requests = 0;

private:
    bool secure() const { return !_key.empty(); }

    static MHD_Result serve(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                            const char* bytes, size_t* count, void** begun) {
        // The daemon calls this several times for one request, on the thread of its connection, so
        // the body can gather here between calls.
        thread_local std::string body;
        // The first call finds *begun null, marks it and asks for more. Later calls with data
        // append it and set the count to zero to say that it was consumed. The call with no data
        // left falls through and answers.
        if (!std::exchange(*begun, self) || *count > 0) {
            body.append(bytes ? bytes : "", std::exchange(*count, 0));
            return MHD_YES;
        }
        const auto header = [&](const char* name) -> std::string {
            const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
            return value ? value : "";
        };
        return static_cast<EchoServer*>(self)->answer(
            connection, path,
            method + ("|" + header("Content-Type") + "|" + header("Cookie") + "|" + header("Accept-Language") + "|") +
                std::exchange(body, {}));
    }

    MHD_Result answer(MHD_Connection* connection, std::string_view path, std::string echo) {
        ++requests;
        // Wakes a test that waits for the request to arrive, even if the answer is then held back.
        requests.notify_all();
        if (path == "/silent")
            _closing.wait(false);
        // The response must own a copy, because echo is gone once this method returns while the
        // sending goes on.
        MHD_Response* response = MHD_create_response_from_buffer(echo.size(), echo.data(), MHD_RESPMEM_MUST_COPY);
        if (path == "/login")
            MHD_add_response_header(response, "Set-Cookie", "session=42; Path=/; HttpOnly");
        const MHD_Result result = MHD_queue_response(connection, path == "/missing" ? 404 : 200, response);
        MHD_destroy_response(response);
        return result;
    }

    std::string _certificate;
    std::string _key;
    std::atomic<bool> _closing = false;
    MHD_Daemon* _daemon;
};

// The client is declared last and so destroyed first, while the counter that its callback touches
// and the server still exist.
struct CurlHttpTest : testing::Test {
    HttpReply fetch(const HttpRequest& request) {
        const auto transfer = http.send(request);
        // Blocks until the transfer is done, after which a missing reply is an error of the test
        // and is thrown.
        http.finishRequests();
        return transfer->reply() ? *transfer->reply() : throw std::logic_error("no reply");
    }

    EchoServer server;
    std::atomic<int> wakes = 0;
    CurlHttp http{[this] { ++wakes; }};
};

TEST_F(CurlHttpTest, PostsFormsInOrderKeepsCookiesAndWakesTheLoop) {
    EXPECT_EQ(fetch({server.url("/login"), FormFields{{"z", "я &=+"}, {"a", ""}}}).body,
              "POST|application/x-www-form-urlencoded|||z=%D1%8F%20%26%3D%2B&a=");
    const HttpReply reply = fetch({server.url("/avatar")});
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.body, "GET||session=42||");
    EXPECT_EQ(fetch({.url = server.url("/avatar"), .language = "ru"}).body, "GET||session=42|ru|");
    // Three fetches were made, so each finished transfer wakes the loop exactly once.
    EXPECT_EQ(wakes, 3);
}

TEST_F(CurlHttpTest, EveryFailureHasAnError) {
    const HttpReply missing = fetch({server.url("/missing")});
    EXPECT_THAT(missing.error, HasSubstr("404"));
    // A reply with an error status still carries the body that came with it.
    EXPECT_EQ(missing.body, "GET||||");
    EXPECT_THAT(fetch({.url = server.url("/silent"), .timeoutSeconds = 0.05}).error, HasSubstr("Timeout"));
    // A local file is no reply from the network, so even a readable one must fail, as must an
    // empty address.
    for (const std::string& url : {EchoServer().url("/closed"), std::string("file:///etc/passwd"), std::string()})
        EXPECT_FALSE(fetch({url}).ok()) << url;
}

TEST_F(CurlHttpTest, AnUntrustedCertificateIsRefused) {
    const TempFolder folder;
    const auto certificate = folder.path() / "certificate";
    const auto key = folder.path() / "key";
    // The certificate is signed by its own key and names the right host, so the missing trust is
    // what is left to refuse.
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                            "-keyout", key, "-out", certificate})
                  .exitCode(),
              0);
    const EchoServer impostor(*readFile(certificate), *readFile(key));

    EXPECT_THAT(fetch({impostor.url("/")}).error, HasSubstr("certificate"));
    // The handshake fails first, so nothing of the request reaches the server.
    EXPECT_EQ(impostor.requests, 0);
}

TEST_F(CurlHttpTest, DroppingATransferAbortsIt) {
    auto transfer = http.send({server.url("/silent")});
    // Waits until the count leaves 0, so the transfer is dropped in the middle and not before it
    // began.
    server.requests.wait(0);
    EXPECT_EQ(transfer->reply(), nullptr);
    transfer.reset();
    // The server never answers this path by itself, so returning from here shows that the dropped
    // transfer is no longer waited for.
    http.finishRequests();
    EXPECT_EQ(wakes, 0);
}

TEST_F(CurlHttpTest, NoRequestGoesOutBeforeWhatTheRequestsNeedIsReady) {
    // Declared before the client, whose callback holds a reference to it.
    std::latch ready(1);
    CurlHttp waiting({}, [&ready](const std::stop_token&) { ready.wait(); });
    const auto held = waiting.send({server.url("/avatar")});
    // Time enough for the held request to arrive as well, were it not held.
    EXPECT_TRUE(fetch({server.url("/avatar")}).ok());
    // Only the fetch of the other client has arrived, so the held request is still waiting for the
    // latch.
    EXPECT_EQ(server.requests, 1);
    ready.count_down();
    waiting.finishRequests();
    EXPECT_TRUE(held->reply() && held->reply()->ok());
    EXPECT_EQ(server.requests, 2);
}

TEST_F(CurlHttpTest, TheEndStopsTheWaitBeforeTheFirstRequest) {
    std::atomic<bool> stopped = false;
    {
        CurlHttp waiting({}, [&stopped](const std::stop_token& stop) {
            // The loop ends by the stop token alone, so the block below can be left only if
            // destroying the client requests the stop.
            while (!stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = true;
        });
        waiting.sendAndForget({server.url("/avatar")});
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(server.requests, 0);
}

TEST_F(CurlHttpTest, AForgottenRequestArrivesAtExitAndCannotHoldItUp) {
    // The temporary client is destroyed at the end of this statement. Its destructor has to see
    // the request delivered but must not wait for the answer, so the count is already 1 on the
    // next line.
    CurlHttp().sendAndForget({server.url("/silent"), FormFields{}});
    EXPECT_EQ(server.requests, 1);
}

} // namespace
} // namespace lt
