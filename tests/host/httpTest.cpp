/*
 * Runs the HTTP client against a real httplib server on a loopback port, covering replies,
 * failures, downloads, going offline, cancelling and the pacing of steps. The fixture registers
 * its routes, starts to listen, and sends through an engine scope whose completions arrive while
 * the runtime steps, not from inside the sending call. Tests that care about the reply use
 * `fetch`, which steps until it is there; tests that care about the moment talk to the scope
 * directly and compare frame numbers or wall time. The URL test at the end needs neither server
 * nor runtime.
 */
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509v3.h>

#include "host/net/url.hpp"
#include "service/server.hpp"
#include "support/listening.hpp"
#include "support/testRuntime.hpp"

namespace host {
namespace {

using engine::Folder;
using engine::HttpRequest;
using engine::HttpResponse;
using support::Listening;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::size_t kLargeBytes = 300'000;
// Long enough that a step which does not wait is over before the reply comes.
constexpr auto kSlowReply = 300ms;

class HttpTest : public testing::Test, public support::TestRuntime {
protected:
    HttpTest() {
        using httplib::Request, httplib::Response;
        // One request per connection, so no server thread lingers on an idle connection when the
        // fixture stops.
        server_.set_keep_alive_max_count(1);
        server_.Post("/echo", [](const Request& request, Response& reply) {
            reply.set_content(request.get_header_value("X-Key") + "|" + request.body, "text/plain");
        });
        server_.Get("/large", [](auto&, Response& reply) { reply.body.assign(kLargeBytes, 'x'); });
        // `url` reads the port when the request arrives, by which time `listening_` has been
        // filled; during registration it is still empty.
        server_.Get("/moved", [this](auto&, Response& reply) { reply.set_redirect(url("/large")); });
        server_.Get("/slow", [](auto&, Response& reply) {
            std::this_thread::sleep_for(kSlowReply);
            reply.set_content("late", "text/plain");
        });
        // A shared future, because several requests may hang at once and httplib needs a handler
        // it can copy.
        server_.Get("/hang", [over = over_.get_future().share()](auto&, auto&) { over.wait(); });
        listening_.emplace(server_);
    }
    // Frees the hanging handlers before the members go. Otherwise stopping the server would wait
    // for threads that never return.
    ~HttpTest() override { over_.set_value(); }

    std::string url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", listening_->port, path);
    }

    /// Sends the request, or downloads it into `file`, and steps until it completes.
    HttpResponse fetch(HttpRequest request, const std::string& file = "") {
        std::optional<HttpResponse> reply;
        const auto keep = [&](const HttpResponse& response) { reply = response; };
        file.empty() ? scope.request(std::move(request), keep) : scope.download(std::move(request), file, keep);
        // Holds for requests refused at once too: callers may rely on their completion running in
        // a later step.
        EXPECT_FALSE(reply) << "completed from inside the call";
        while (!reply) step();
        return *reply;
    }

    engine::Scope scope{runtime()};

private:
    std::promise<void> over_;
    // Declared before `listening_`, so that it is destroyed after the object that runs it.
    httplib::Server server_;
    std::optional<Listening> listening_;
};

TEST_F(HttpTest, PostsHeadersAndBodyPastAnyProxy) {
    // A client that honoured the proxy would go to port 1 and fail. The exemptions are cleared so
    // that they cannot hide this.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // The length of 5 keeps the zero byte and the `b` after it; without it the string would end
    // after `a=1`.
    const std::string body("a=1\0b", 5);
    const HttpResponse reply = fetch({"POST", url("/echo"), {{"X-Key", "k"}}, body});
    EXPECT_TRUE(reply.succeeded()) << reply.error;
    EXPECT_EQ(reply.body, "k|" + body);
    // The event is compared whole, so the key and the body must not appear in it.
    EXPECT_THAT(events(), ElementsAre(Event{"http", {{"method", "POST"}, {"url", url("/echo")}}}));

    const HttpResponse absent = fetch({.url = url("/absent")});
    EXPECT_EQ(absent.status, 404);
    // A plain request treats 404 as a reply like any other, whereas a download of the same address
    // reports an error.
    EXPECT_FALSE(absent.isError());
}

TEST_F(HttpTest, TheOwnServicesRequestsGoByItsSocketFileAndNoOthers) {
    service::Config config{.database = ":memory:", .socketFile = documents / "service.socket"};
    const service::Server service(config);
    // Nothing listens on that port: only the socket file can answer.
    const std::string unreachable = "http://127.0.0.1:1";
    platform().network().reachThrough(unreachable, service.socketFile());
    const HttpResponse page = fetch({.url = unreachable + "/privacy/privacyPolice-US.html"});
    EXPECT_EQ(page.status, 200) << page.error;
    EXPECT_THAT(page.body, HasSubstr("nickname"));
    EXPECT_TRUE(fetch({.url = url("/large")}).succeeded());
    // Port 10 begins with the same text as the address on port 1, so matching by bare prefix would
    // wrongly send this to the socket file.
    EXPECT_FALSE(fetch({.url = "http://127.0.0.1:10/privacy/privacyPolice-US.html"}).succeeded());
}

TEST_F(HttpTest, EachFailureSaysWhyAndGivesNoBody) {
    // Each request is paired with a part of the expected error. `/large` sends 300,000 bytes, so a
    // limit of 299,999 is one too few.
    const std::pair<HttpRequest, std::string> cases[]{
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = url("/hang"), .timeout = 50ms}, "Timeout"},
        {{.url = url("/large"), .maxReplyBytes = kLargeBytes - 1}, "too large"},
        {{.url = url("/moved")}, "protocol"},
        {{.url = "file:///etc/passwd"}, "https"},
        {{.url = url("/large"), .headers = {{"A", "1\r\nB: 2"}}}, "line break"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse reply = fetch(request);
        EXPECT_THAT(reply.error, HasSubstr(reason));
        EXPECT_EQ(reply.body, "");
    }
}

TEST_F(HttpTest, KeysDoNotFollowARedirect) {
    // Seeing the 302 itself means that the client stopped there and did not carry the key to the
    // new address.
    EXPECT_EQ(fetch({.url = url("/moved"), .headers = {{"X-Key", "k"}}}).status, 302);
}

TEST_F(HttpTest, ADownloadIsStoredWholeOrNotAtAll) {
    std::pair<std::size_t, std::size_t> progress;
    const auto note = [&](std::size_t received, std::size_t expected) { progress = {received, expected}; };
    EXPECT_TRUE(fetch({.url = url("/large"), .maxReplyBytes = kLargeBytes, .onProgress = note}, "a.bin").succeeded());
    // The limit equals the size, so it is inclusive, and the last report has both numbers at
    // 300,000.
    EXPECT_EQ(progress, std::pair(kLargeBytes, kLargeBytes));

    EXPECT_TRUE(fetch({.url = url("/absent")}, "a.bin").isError());
    EXPECT_TRUE(fetch({.url = url("/large")}, "../a.bin").isError());
    // Neither failure touched the earlier file: the 404 page did not replace it, nor did the path
    // that climbs out of the folder.
    EXPECT_EQ(runtime().files.read(Folder::temporary, "a.bin")->size(), kLargeBytes);
}

TEST_F(HttpTest, GoingOfflineFailsWhatIsUnderWayAndWhatFollows) {
    std::string error;
    // A long poll, so that the ten steps below do not wait for it.
    scope.request({.url = url("/hang"), .longPoll = true}, [&](const HttpResponse& reply) { error = reply.error; });
    step(10);
    EXPECT_EQ(error, "");
    online(false);
    EXPECT_FALSE(runtime().network.connected());
    EXPECT_TRUE(fetch({.url = url("/large")}).isError());
    // The steps inside `fetch` also delivered the failure of the request that was already under
    // way.
    EXPECT_NE(error, "");
    online(true);
    EXPECT_TRUE(fetch({.url = url("/large")}).succeeded());
}

TEST_F(HttpTest, AStepWaitsForRepliesButNotForLongPollsNorPastItsPatience) {
    std::vector<engine::Frames> completed;
    scope.request({.url = url("/slow")}, [&](const HttpResponse&) { completed.push_back(frame()); });
    step(1, drive::Controls::Requests::dontWait);
    EXPECT_THAT(completed, IsEmpty());
    step();
    // The first step did not wait and saw nothing; the second waited, so the completion falls in
    // frame 2.
    EXPECT_THAT(completed, ElementsAre(2));

    // Waiting or not is told apart by a wide margin, so that a busy machine cannot blur the two.
    using Wall = std::chrono::steady_clock;
    static constexpr auto kPatience = 1000ms;  // Static, so that the lambda needs no capture under any compiler.
    const auto settling = [this] {
        const auto start = Wall::now();
        platform().network().settle(kPatience);
        return Wall::now() - start;
    };
    scope.request({.url = url("/hang"), .longPoll = true}, {});
    EXPECT_LT(settling(), kPatience / 2);
    scope.request({.url = url("/hang")}, {});
    EXPECT_GE(settling(), kPatience);
    // The request that has used up the patience once is not waited for again.
    EXPECT_LT(settling(), kPatience / 2);
}

TEST_F(HttpTest, ACompletionMayCancelAndSendOthers) {
    std::vector<engine::Frames> completed;
    const auto note = [&](const HttpResponse&) { completed.push_back(frame()); };
    // Captured by reference, since the id is known only after the first request is sent. The
    // completion runs in a later step, when it is set.
    engine::RequestId second = 0;
    scope.request({.url = url("/large")}, [&](const HttpResponse& reply) {
        note(reply);
        runtime().network.cancel(second);
        scope.request({.url = "refused at once"}, note);
    });
    second = scope.request({.url = url("/large")}, note);
    // This scope dies at the end of the statement, and its request must end with it, unreported.
    engine::Scope(runtime()).request({.url = url("/large")}, note);
    step(5);
    // Frame 1 is the first reply, frame 2 the refused request sent from inside it. The cancelled
    // one adds nothing.
    EXPECT_THAT(completed, ElementsAre(1, 2));
    EXPECT_EQ(platform().network().pending(), 0);
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes it self-signed. Name and dates fit, so
    // that the missing trust is what fails.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Listening listening(impostor);

    EXPECT_THAT(fetch({.url = fmt::format("https://127.0.0.1:{}/", listening.port)}).error,
                HasSubstr("peer certificate"));
}

TEST(UrlTest, PlainHttpIsForLoopbackOnly) {
    for (const char* url : {"http://127.0.0.1:80/a", "http://localhost", "HTTP://[::1]/", "https://127.0.0.2"}) {
        EXPECT_EQ(classifyUrl(url), UrlKind::loopback) << url;
    }
    for (const char* url : {"", "a.example", "http://a.example", "http://127.0.0.1.a.example", "ftp://127.0.0.1",
                            "http://127.0.0.1@a.example", "http://a.example#@127.0.0.1", "http://128.0.0.1"}) {
        EXPECT_EQ(classifyUrl(url), UrlKind::refused) << url;
    }
    EXPECT_EQ(classifyUrl("https://a.example/x"), UrlKind::remote);
}

}  // namespace
}  // namespace host
