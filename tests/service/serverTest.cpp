
/*
 * Starts the service, or just its listener, and checks how it serves pages, reads settings,
 * reports a failed start, uses a socket file and stands up to damaged requests. Requests go out as
 * raw bytes, over loopback or a Unix socket, and the replies are checked for status and content.
 * Failed starts and bad settings show as exceptions, whose messages must name the file, address or
 * setting concerned. Servers live in the scope of a test or a block, and some checks depend on
 * what is left once that scope ends.
 */
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "peer.hpp"
#include "service/listener.hpp"
#include "support/mutate.hpp"
#include "support/tempFolder.hpp"

namespace service::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Server, ServesAPrivacyPageInEachLanguage) {
    const Server server(shippedConfig());
    const auto page = [&](std::string_view code) {
        return Call(server.port(), getRequest(fmt::format("/privacy/privacyPolice-{}.html", code))).answer();
    };
    // Each page is known by a word of its own language, so a page served under the wrong code
    // would fail. A language without a page gives 404 and not another language's text.
    for (const auto& [code, word] :
         {std::pair{"US", "nickname"}, {"BR", "apelido"}, {"ES", "apodo"}, {"IT", "soprannome"}, {"FR", "pseudo"}}) {
        EXPECT_THAT(page(code).body, HasSubstr(word));
    }
    EXPECT_EQ(page("DE").status, 404);
}

TEST(Server, SaysWhyItCannotStartAndLeavesAForeignFileAlone) {
    // Holds its port for the whole test, so a second server on the same port has to fail and say
    // which address was taken.
    const Server first(shippedConfig());
    EXPECT_THAT([&] { Server({.port = first.port(), .database = ":memory:"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("127.0.0.1:{}", first.port()))));

    const support::TempFolder folder;
    // 300 bytes of text that are no database. The size is compared after the failed start, to see
    // that nothing was written over them.
    const auto file = folder.write("notes.txt", std::string(300, 'x'));
    EXPECT_THAT([&] { Server({.database = file}); }, ThrowsMessage<std::runtime_error>(HasSubstr("notes.txt")));
    EXPECT_EQ(std::filesystem::file_size(file), 300);
}

TEST(Settings, AreOverlaidAndNeverQuotedInAnError) {
    const support::TempFolder folder;
    const auto overlaid = [&](const char* text) {
        // A later file in the list overrides an earlier one, setting by setting, so own.json needs
        // only what differs from the shipped settings.
        return readSettings({"data/settings.json", folder.write("own.json", text)});
    };
    // The nested object is merged too: accountId is replaced while idToken beside it keeps its
    // shipped value.
    const Config config = overlaid(R"({"serviceKey": "secret", "testIdentity": {"accountId": "7"}})");
    EXPECT_EQ(config.apiKey, "secret");
    EXPECT_EQ(config.testIdentity.accountId, "7");
    EXPECT_EQ(config.testIdentity.idToken, shippedConfig().testIdentity.idToken);

    // The text breaks off inside the key, where a parser's own message may quote what it has read.
    // The error has to name the file and keep the key out.
    EXPECT_THAT([&] { overlaid(R"({"serviceKey": "secret)"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("own.json"), Not(HasSubstr("secret")))));
    EXPECT_THAT([&] { overlaid(R"({"serviceKey": 5})"); }, ThrowsMessage<std::runtime_error>(HasSubstr("serviceKey")));
}

TEST(Settings, TheCircuitsBoardsComeFromTheGamesListOfCircuits) {
    const auto boards = readCircuitBoards("data/json/circuit/circuit2.json");
    EXPECT_EQ(boards.size(), 66);
    EXPECT_TRUE(boards.contains("clover_park"));

    const support::TempFolder folder;
    // An empty file, the wrong kind of top level, an empty list, and entries without a usable
    // scoreID. Each is an error, so a bad list cannot pass for a game without circuits.
    for (const char* text : {"", "{}", "[]", R"([{"track": "Clover Park"}])", R"([{"scoreID": 5}])", R"(["a"])"}) {
        EXPECT_THAT([&] { readCircuitBoards(folder.write("circuits.json", text)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("circuits.json")))
            << text;
    }
    EXPECT_THAT([&] { readCircuitBoards(folder.path() / "none.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("none.json")));
}

/// The reply to a request sent over a socket file; an empty one when nothing answers there.
std::string overSocketFile(const std::string& address, std::string_view request) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un name{.sun_family = AF_UNIX};
    // At most all but the last byte is filled. The initialiser has zeroed the rest, so the path
    // stays terminated; a longer address would be cut short.
    address.copy(name.sun_path, sizeof(name.sun_path) - 1);
    std::string reply;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&name), sizeof(name)) == 0) {
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        ::shutdown(socket, SHUT_WR);
        std::array<char, 4096> buffer{};
        // Reads until the service closes its side or an error occurs, as a reply may come in
        // several pieces.
        for (ssize_t count = 0; (count = ::read(socket, buffer.data(), buffer.size())) > 0;)
            reply.append(buffer.data(), count);
    }
    ::close(socket);
    return reply;
}

/// What a crash leaves: a socket file that nothing listens on.
bool leaveSocketAt(const std::string& address) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un name{.sun_family = AF_UNIX};
    address.copy(name.sun_path, sizeof(name.sun_path) - 1);
    // Binding creates the file, and closing the socket does not remove it, which is how the
    // leftover comes about.
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&name), sizeof(name)) == 0;
    ::close(socket);
    return bound;
}

TEST(Server, AnswersOnItsSocketFileWhateverItsFoldersNameOrACrashLeft) {
    const support::TempFolder documents;
    const std::string request = getRequest("/privacy/privacyPolice-US.html");
    // Past the longest address that a socket may have, the folder is reached through its descriptor.
    for (const std::size_t nameLength : {1, 150}) {
        // A name of one letter gives a path that fits into a socket address, while 150 letters are
        // by themselves more than the field holds.
        const auto folder = documents / std::string(nameLength, 'd');
        std::filesystem::create_directory(folder);
        const auto file = folder / "service.socket";
        // A leftover can be bound by its path only where that path fits, so only the short folder
        // starts with one.
        if (file.string().size() < sizeof(sockaddr_un::sun_path)) {
            ASSERT_TRUE(leaveSocketAt(file.string()));
        }
        Config config = shippedConfig();
        config.socketFile = file;
        std::string address;
        {
            const Server server(config);
            // The server tells under which address it can be reached, which need not be the
            // configured path: for the long folder it has to be shorter.
            address = server.socketFile();
            EXPECT_LT(address.size(), sizeof(sockaddr_un::sun_path));
            EXPECT_THAT(overSocketFile(address, request), AllOf(HasSubstr("200 OK"), HasSubstr("nickname")));
            // Only the owner may connect, since on Linux that takes write permission on the socket
            // file.
            EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        // The server has ended and must have taken its file along. The status is read without
        // following links, so a dangling link would count as still there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << nameLength;
    }

    // A file of another kind under its name is not the service's to take away.
    const auto taken = documents.write("taken/service.socket", "notes");
    Config config = shippedConfig();
    config.socketFile = taken;
    EXPECT_THAT([&] { Server{config}; }, ThrowsMessage<std::runtime_error>(HasSubstr("service.socket")));
    EXPECT_EQ(documents.read("taken/service.socket"), "notes");
}

bool isLeftWaiting(const Call& call) {
    constexpr int kPatienceMs = 20;
    pollfd socket{call.socket(), POLLIN};
    // A poll that returns 0 saw neither data nor a hang-up within the time. A connection that the
    // service has closed is readable, so it does not count as waiting.
    return ::poll(&socket, 1, kPatienceMs) == 0;
}

TEST(Server, AnswersMutatedRequestsWithARefusalOrAValidReply) {
    const Server server(shippedConfig());
    const Player player(server.port(), "device");
    // Holds the fields of all the endpoints at once, so the same data can go to whichever one is
    // picked.
    const std::string data = player
                                 .signedData(R"({"deviceID":"d","displayName":"Ana","country":"BR","nickName":"Bob",
                                                 "leaderboard":"1","scoreValue":"500","idCar":"1|1"})"_json)
                                 .dump();
    const std::array endpoints{"createUserID", "updateNickName", "saveScore", "getScore", "getScorePage"};
    const std::vector<std::string> targets{publishTarget("room", data), subscribeTarget("room", "0"),
                                           "/privacy/privacyPolice-US.html"};
    // Ranges that run backwards or start past the end, encodings that the body does not have, and
    // a length too large for 64 bits.
    const std::array headers{"Range: bytes=5-2,900-", "Range: bytes=9000-,-1", "Content-Encoding: gzip",
                             "Transfer-Encoding: chunked", "Content-Length: 99999999999999999999"};

    support::Mutator mutate(1);
    const auto mutatedRequest = [&]() -> std::string {
        const char* endpoint = mutate.pick(endpoints);
        std::string request = mutate.below(2) == 0 ? scoreRequest(endpoint, data) : getRequest(mutate.pick(targets));
        // Only the first two cases alter the request made above; the others build their own. The
        // header goes in right after the first line end, so it follows the request line.
        switch (mutate.below(6)) {
            case 0: return mutate.bytes(request);
            case 1: return request.insert(request.find('\n') + 1, fmt::format("{}\r\n", mutate.pick(headers)));
            case 2: return getRequest(mutate.bytes(mutate.pick(targets)));
            case 3: return getRequest(publishTarget("room", mutate.jsonOrBytes(data)));
            default: return scoreRequest(endpoint, mutate.jsonOrBytes(data));
        }
    };

    for (int round = 0; round < support::rounds("VELGRIN_MUTATIONS", 2000); ++round) {
        const std::string request = mutatedRequest();
        const Call call(server.port(), request);
        // A handshake whose token was damaged into another number is a sound long poll.
        if (request.starts_with("GET /subscribe/") && isLeftWaiting(call)) continue;
        const Answer answer = call.answer();
        SCOPED_TRACE(testing::PrintToString(request));
        if (answer.status == 0 && request.find('\n') == std::string::npos) continue;  // Not even a request line.
        // Damaged input may be refused but must not cause a server error, and a status of 0 means
        // that the connection ended without a whole reply.
        ASSERT_TRUE(answer.status == 200 || answer.status / 100 == 4) << answer.status;
        ASSERT_TRUE(json::accept(answer.body) || answer.body.starts_with("<!DOCTYPE html>")) << answer.body;
    }
    // After all the rounds the same server still has to take a proper save, so no damaged request
    // has stopped it or spoilt this user.
    EXPECT_EQ(player.save("1", 400).status, 200);
    EXPECT_TRUE(json::accept(Call(server.port(), getRequest(subscribeTarget("room", "1"))).answer().body));
}

/// All that comes until the service ends the connection, with no end from this side first.
std::string everythingOn(const Call& call) {
    std::string got;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = ::read(call.socket(), buffer.data(), buffer.size())) > 0;)
        got.append(buffer.data(), count);
    return got;
}

TEST(Listener, AWaitEndsWhenItsTimeIsUpOrItsPeerHangsUp) {
    using namespace std::chrono_literals;
    constexpr auto kWait = 200ms;
    // Declared before the listener, so it outlives the callbacks that refer to it.
    std::promise<void> hungUp;
    const Listener listener(
        "127.0.0.1", 0, {.networkThreads = networkThreads()}, [&](const Request& request, const Respond& respond) {
            const bool soon = request.path == "/soon";
            // The callback keeps its own copy of respond, because it runs after the handler has
            // returned. Only the request for /later has the promise set, so the short wait cannot
            // fulfil it.
            respond.stopAfter(soon ? std::chrono::steady_clock::duration(kWait) : 1h, [respond, soon, &hungUp] {
                if (!soon) hungUp.set_value();
                respond({.body = R"("stopped")"});
            });
        });

    // Taken before the request is sent, so the time measured cannot come out shorter than the wait
    // itself.
    const auto start = std::chrono::steady_clock::now();
    const Call soon(listener.port(), getRequest("/soon"));
    EXPECT_THAT(everythingOn(soon), HasSubstr(R"("stopped")"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, kWait);

    { const Call gone(listener.port(), getRequest("/later")); }
    // The wait for /later would last an hour, so a callback within five seconds can only come from
    // the peer's hanging up.
    EXPECT_EQ(hungUp.get_future().wait_for(5s), std::future_status::ready);
}

}  // namespace
}  // namespace service::test
