/*
 * Drives a running score service through loopback connections and judges it by its replies: who
 * gets which user, what a board shows, what is refused, and how far the database may grow. The
 * tests on the fixture share a server and two players, made anew for each test. The Store tests
 * prepare a database file first, then start servers on it, and the Growth tests send from several
 * loopback addresses, because the allowances are counted by address. A Player registers as it is
 * constructed and signs its later requests with the ids from then, so its server must already be
 * running.
 */
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "peer.hpp"
#include "service/allowance.hpp"
#include "service/database.hpp"
#include "support/mutate.hpp"
#include "support/tempFolder.hpp"

namespace service::test {
namespace {

using testing::ContainsRegex;
using testing::Not;

// The members are initialised in the order they are declared: the server has to be listening
// before its port is read, and both have to be there before the players register.
struct Scores : testing::Test {
    Server server{shippedConfig()};
    int port = server.port();
    Player ana{port, "device-a"};
    Player bob{port, "device-b", "Anonymous", "IT"};
};

// Registering the same device again must give back the first user, or a reinstalled game would
// lose its times. Nicknames belong to users, so bob is refused the one that ana holds.
TEST_F(Scores, ADeviceKeepsItsUserAndNickname) {
    EXPECT_NE(ana.user, bob.user);
    ana.rename("Ana");
    EXPECT_EQ(Player(port, ana.device).user, ana.user);
    EXPECT_EQ(bob.rename("Ana"), "Nick Name Exist");
}

TEST_F(Scores, NicknamesAreUniqueExceptAnonymous) {
    // The steps build on each other. Once ana is "Ana", bob is refused "ana" and " ANA ", so
    // neither case nor outer blanks make a name different. When ana turns to "anonymous" her old
    // name is free, and bob's next try succeeds.
    const struct {
        const Player& player;
        std::string name;
        bool accepted;
    } steps[] = {{ana, "Ana", true},       {ana, "Ana", true},       {ana, "ANA", true}, {bob, "ana", false},
                 {bob, " ANA ", false},    {ana, "anonymous", true}, {bob, "Ana", true}, {bob, "anonymous", true},
                 {ana, "Anonymous", true}, {ana, "", true},          {bob, "  ", true}};
    for (const auto& [player, name, accepted] : steps) {
        EXPECT_EQ(player.rename(name), accepted ? "Nick Name updated" : "Nick Name Exist") << name;
    }
    // A player is on a page only with a time, hence the save. Ana's last name was the empty one,
    // which has to read as "Anonymous" here.
    ana.save("1", 500);
    EXPECT_EQ(ana.page("1")[0]["Nick"], "Anonymous");
}

TEST_F(Scores, ANewcomerWithATakenNameOrAnOddCountryStillGetsAUser) {
    ana.rename("Ana");
    // The name clashes with ana's whatever its case, and the country is not a plain code.
    // Registration replaces both, with "Anonymous" and an empty country, rather than failing.
    Player(port, "device-c", "ana", "../x").save("1", 500);
    EXPECT_EQ(ana.page("1"), R"([{"Nick":"Anonymous","score":500,"idCar":"1|1","country":""}])"_json);
}

TEST_F(Scores, EachBoardKeepsAPlayersBestTimeWithItsCar) {
    // The quotes in the name would change the meaning of a query that had the name pasted into it.
    // It must be taken as a plain name with no times yet.
    const std::string board = "1' OR '1'='1";
    EXPECT_EQ(ana.page(board), json::array());
    EXPECT_FALSE(ana.ask("getScore", {{"leaderboard", board}}).decoded().contains("scoreValue"));

    // Ana goes from 10000 to 9000 and takes car 35|4 along; her later 9500 is slower, so it
    // changes neither time nor car. Bob's second 9000 only equals his best, so he keeps car 2|2.
    // The 100 is on another board and must not show here.
    ana.save(board, 10000, "1|1");
    bob.save(board, 9000, "2|2");
    ana.save(board, 9000, "35|4");
    ana.save(board, 9500, "3|3");
    bob.save(board, 9000, "4|4");
    ana.save("other", 100);
    ana.rename("Ana");

    // Both stand at 9000, and bob comes first because he reached it earlier. Ana's row has the
    // name she took after her saves, so a page reads the user's present nickname.
    EXPECT_EQ(ana.ask("getScore", {{"leaderboard", board}}).decoded()["scoreValue"], 9000);
    EXPECT_EQ(ana.page(board), R"([{"Nick":"Anonymous","score":9000,"idCar":"2|2","country":"IT"},
                                   {"Nick":"Ana","score":9000,"idCar":"35|4","country":"BR"}])"_json);
}

TEST_F(Scores, APageHoldsTheBestHundred) {
    // The ticks run from 1050 down to 941, which makes 110 players with one time each. The slowest
    // save first, so a page in order of arrival would fail. The best hundred are 941 to 1040, and
    // 1041 to 1050 drop out.
    for (int ticks = 1050; ticks > 940; --ticks) Player(port, std::to_string(ticks)).save("1", ticks);
    const json page = ana.page("1");
    ASSERT_EQ(page.size(), 100);
    EXPECT_EQ(page.front()["score"], 941);
    EXPECT_EQ(page.back()["score"], 1040);
}

TEST_F(Scores, ARefusalGivesAReasonThatCannotPassForSuccessAndChangesNothing) {
    // A save that would be accepted as it stands. Most cases below spoil one thing in it, so that
    // the status can be put down to that one thing.
    const json good = ana.signedData({{"leaderboard", "1"}, {"scoreValue", "500"}, {"idCar", "1|1"}});
    const auto saveWith = [&](const char* key, const json& value, const char* endpoint = "saveScore") {
        json data = good;
        data[key] = value;
        return scoreRequest(endpoint, data.dump());
    };
    const std::string path = "/velgrin/leaderboard/saveScore.php";
    const std::string form = "data=" + percentEncode(good.dump());
    // The 401s concern the key and the 403s a pair of ids that do not belong together, even for
    // just reading a page. Among the 400s, a score given as a number is refused because the field
    // has to be text, and cars 36|1 and 1|5 lie just past 35|4, which another test saves. The
    // later cases are refused for their size, path, method or headers.
    const std::pair<std::string, int> cases[] = {
        {postRequest(path, form, "0000000000"), 401},
        {postRequest(path, form, ""), 401},
        {saveWith("userID", bob.user), 403},
        {saveWith("userID", ""), 403},
        {saveWith("gsiID", "' OR 1=1 --"), 403},
        {saveWith("userID", bob.user, "getScorePage"), 403},
        {saveWith("scoreValue", "user created"), 400},
        {saveWith("scoreValue", "0"), 400},
        {saveWith("scoreValue", "-5"), 400},
        {saveWith("scoreValue", 500), 400},
        {saveWith("idCar", "36|1"), 400},
        {saveWith("idCar", "1|5"), 400},
        {saveWith("idCar", "1"), 400},
        {saveWith("leaderboard", ""), 400},
        {saveWith("nickName", "<Nick Name updated>", "updateNickName"), 400},
        {saveWith("nickName", std::string(33, 'a'), "updateNickName"), 400},
        {scoreRequest("saveScore", "scorePage"), 400},
        {postRequest(path, "other=1"), 400},
        {postRequest(path, form + std::string(200'000, '+')), 413},
        {scoreRequest("scorePage", good.dump()), 404},
        {getRequest(path), 405},
        {getRequest("/" + std::string(9000, 'a')), 414},
        {"POST " + path + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"POST " + path + " HTTP/1.1\r\nContent-Length: 0\r\nContent-Type: multipart/form-data\r\n\r\n", 415},
    };
    for (const auto& [request, status] : cases) {
        // One of the requests is over 200,000 bytes long, so the trace shows only its start.
        SCOPED_TRACE(request.substr(0, 400));
        const Answer answer = Call(port, request).answer();
        ASSERT_EQ(answer.status, status);
        EXPECT_TRUE(answer.decoded().contains("error"));
        // These are words that successful replies contain. Some cases send them as input, such as
        // a score of "user created", so a refusal that quoted its input would fail here.
        EXPECT_THAT(answer.body, Not(ContainsRegex("user created|Nick Name|scoreValue|scorePage")));
    }
    EXPECT_EQ(ana.page("1"), json::array());
}

// The tokens go into the form without percent encoding, so one with an ampersand or a plus sign
// would reach the service as something else.
Answer signIn(int port, const std::string& idToken, const std::string& accessToken) {
    const std::string form = fmt::format("tokenData={}&accessToken={}", idToken, accessToken);
    return Call(port, postRequest("/mobileTools/webserver/createUser.php", form)).answer();
}

TEST_F(Scores, OnlyTheTestIdentitySignsInAndItsUserCanRace) {
    const TestIdentity identity = shippedConfig().testIdentity;
    EXPECT_EQ(signIn(port, "a.b.c", identity.accessToken).status, 403);
    EXPECT_EQ(signIn(port, identity.idToken, "other").status, 403);

    const json first = signIn(port, identity.idToken, identity.accessToken).decoded();
    EXPECT_EQ(first["message"], "user created");
    // Signing in again makes no second user: the message changes to "reactive" and the userID
    // stays that of the first time.
    EXPECT_EQ(signIn(port, identity.idToken, identity.accessToken).decoded(),
              (json{{"message", "reactive"}, {"userID", first["userID"]}}));
    // From here on ana's requests carry the account's ids in place of her device's, which shows
    // that the user from a sign-in can save times like one from a registration.
    ana.device = identity.accountId;
    ana.user = first["userID"];
    EXPECT_EQ(ana.save("1", 500).status, 200);

    // No test identity is given to this server. Sending empty tokens checks that an identity left
    // unset cannot be matched by sending nothing.
    const Server withoutIdentity({.database = ":memory:", .apiKey = shippedConfig().apiKey});
    EXPECT_EQ(signIn(withoutIdentity.port(), "", "").status, 403);
}

TEST_F(Scores, ADeviceUnderTheAccountsIdGetsAUserOfItsOwn) {
    const TestIdentity identity = shippedConfig().testIdentity;
    // Both orders are tried, because whichever comes second finds the id already in use by the
    // other kind of user.
    for (const bool signedInFirst : {true, false}) {
        SCOPED_TRACE(signedInFirst);
        const Server fresh(shippedConfig());
        const auto signedIn = [&] {
            // Copying a Player sends nothing, whereas constructing one would register the
            // account's id as a device. The copy then gets the port, device and user of the
            // account.
            Player account(ana);
            account.port = fresh.port();
            account.device = identity.accountId;
            account.user = signIn(fresh.port(), identity.idToken, identity.accessToken).decoded().at("userID");
            return account;
        };
        std::optional<Player> account;
        if (signedInFirst) account = signedIn();
        const Player squatter(fresh.port(), identity.accountId, "Squatter");
        if (!signedInFirst) account = signedIn();
        EXPECT_EQ(account->rename("Tester"), "Nick Name updated");
        account->save("1", 900);

        EXPECT_NE(squatter.user, account->user);
        EXPECT_EQ(squatter.save("1", 100).status, 200);
        // Nor does any user number stand for the account.
        for (int number = 1; number <= 3; ++number) {
            // The guess has the same device id as the squatter and differs only in the user
            // number. The squatter's own number is skipped, since that pair is valid.
            Player guess(squatter);
            guess.user = std::to_string(number);
            if (guess.user == squatter.user) continue;
            EXPECT_EQ(guess.ask("updateNickName", {{"nickName", "Guess"}}).status, 403);
            EXPECT_EQ(guess.save("1", 50).status, 403);
        }
        // The refused saves of 50 have left nothing behind. The account's country is empty, as its
        // sign-in sent none.
        EXPECT_EQ(account->page("1"), R"([{"Nick":"Squatter","score":100,"idCar":"1|1","country":"BR"},
                                         {"Nick":"Tester","score":900,"idCar":"1|1","country":""}])"_json);
    }
}

TEST(Store, KeepsThePlayersOfAFileFromBeforeAccountsWereKeptApart) {
    const support::TempFolder folder;
    const auto file = folder / "scores.db";
    {  // Written, and closed before the service opens it.
        // Users and times in the older layout, where an identity is unique by itself. The ids 7
        // and 8 do not start at 1, so a user that was numbered afresh would be noticed.
        const Database before(file, R"(
        CREATE TABLE users (id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE,
                            nickname TEXT NOT NULL COLLATE NOCASE, country TEXT NOT NULL);
        CREATE TABLE times (arrival INTEGER PRIMARY KEY, board TEXT NOT NULL, user INTEGER NOT NULL REFERENCES users,
                            ticks INTEGER NOT NULL, car TEXT NOT NULL, UNIQUE (board, user));
        INSERT INTO users VALUES (7, 'device-a', 'Ana', 'BR'), (8, 'device-b', 'Bob', 'IT');
        INSERT INTO times VALUES (1, '1', 8, 400, '2|3'), (2, '1', 7, 500, '4|1'))");
    }
    Config config = shippedConfig();
    config.database = file;
    // The second start opens the file as the first one left it, so bringing the old layout up to
    // date must also work on a file that has been through it.
    for (int start = 0; start < 2; ++start) {
        const Server server(config);
        const Player ana(server.port(), "device-a");
        EXPECT_EQ(ana.user, "7");
        EXPECT_EQ(ana.page("1"), R"([{"Nick":"Bob","score":400,"idCar":"2|3","country":"IT"},
                                     {"Nick":"Ana","score":500,"idCar":"4|1","country":"BR"}])"_json);
        EXPECT_EQ(ana.rename("bob"), "Nick Name Exist");
        // The next number after 8 is 9. On the second start device-c is already known, so the
        // answer is 9 again and not 10.
        EXPECT_EQ(Player(server.port(), "device-c").user, "9");
    }
}

TEST(Store, ARowThatAnotherProgramWroteWithAValueOfAnotherTypeIsLeftOutOfItsBoard) {
    const support::TempFolder folder;
    Config config = shippedConfig();
    config.database = folder / "scores.db";
    // SQLite keeps a value that does not fit its column's declared type, so these put text and a
    // fraction among the ticks, a blob among the cars, and a byte that is not UTF-8 into a
    // nickname.
    const std::vector<std::string> changes{
        "UPDATE times SET ticks = 'fast' WHERE user = {}",
        "UPDATE times SET ticks = 450.5 WHERE user = {}",
        "UPDATE times SET car = x'317c31' WHERE user = {}",
        "UPDATE users SET nickname = CAST(x'ff' AS TEXT) WHERE id = {}",
    };
    std::vector<std::string> users;
    {
        const Server server(config);
        // One more player than there are changes: with four changes, devices 0 to 4 register, and
        // Racer0 stays untouched to show that the rest of the board is still served.
        for (std::size_t player = 0; player <= changes.size(); ++player) {
            const Player racer(server.port(), fmt::format("device-{}", player), fmt::format("Racer{}", player));
            racer.save("1", 500 + static_cast<int>(player));
            users.push_back(racer.user);
        }
    }
    std::string other;
    for (std::size_t change = 0; change < changes.size(); ++change) {
        // Change 0 goes to users[1], change 1 to users[2] and so on, which spares the first user.
        other += fmt::format(fmt::runtime(changes[change]), users[change + 1]) + ";";
    }
    { const Database program(config.database, other.c_str()); }

    const Server server(config);
    const Player first(server.port(), "device-0");
    EXPECT_EQ(first.page("1"), R"([{"Nick":"Racer0","score":500,"idCar":"1|1","country":"BR"}])"_json);
    const Player fast(server.port(), "device-1");
    // A damaged time counts as no time, so even a slower 600 is then accepted in its place. The
    // page has Racer0 and this player; the other three remain left out.
    EXPECT_EQ(fast.ask("getScore", {{"leaderboard", "1"}}).decoded(), (json{{"message", "no time yet"}}));
    EXPECT_EQ(fast.save("1", 600).status, 200);
    EXPECT_EQ(fast.page("1").size(), 2);
}

std::string registration(const std::string& device) {
    return scoreRequest(
        "createUserID",
        json{{"deviceID", device}, {"displayName", "Anonymous"}, {"userEmail", "null"}, {"country", "BR"}}.dump());
}

TEST(Growth, ManyRegistrationsFromOneAddressLeaveTheDatabaseSmallAndOthersStillRegister) {
    constexpr std::uintmax_t kMostGrowth = 2 * 1024 * 1024;
    constexpr int kSenders = 4;
    const support::TempFolder folder;
    Config config = shippedConfig();
    config.database = folder / "scores.db";
    // Optional, so that the server can be ended before the file is measured. The first size is
    // taken with the server's empty tables already in it.
    std::optional<Server> server(config);
    const std::uintmax_t before = std::filesystem::file_size(config.database);

    const int each = support::rounds("VELGRIN_REGISTRATIONS", 20000) / kSenders;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<std::map<int, int>>> senders;
    senders.reserve(kSenders);
    for (int sender = 0; sender < kSenders; ++sender) {
        // The sender's number is copied because the loop changes it; the rest may be referred to,
        // as every future is waited for below. Each thread counts in a map of its own, so no lock
        // is needed.
        senders.push_back(std::async(std::launch::async, [&, sender] {
            std::map<int, int> statuses;
            for (int i = 0; i < each; ++i) {
                ++statuses
                    [Call(server->port(), registration(fmt::format("{}-{}", sender, i)), "127.0.0.2").answer().status];
            }
            return statuses;
        }));
    }
    std::map<int, int> statuses;
    for (auto& sender : senders) {
        for (const auto& [status, count] : sender.get()) statuses[status] += count;
    }
    const auto took = std::chrono::steady_clock::now() - start;
    // Every request must have ended in one of these two; a lost reply counts under 0 and would
    // make the sum fall short.
    EXPECT_EQ(statuses[200] + statuses[429], kSenders * each);
    EXPECT_GE(statuses[200], Growth::kRowBurst);
    // Besides the burst, a row is earned for each period that passes. The extra one allows for a
    // period that is only partly over.
    EXPECT_LE(statuses[200], Growth::kRowBurst + took / Growth::kRowPeriod + 1);

    EXPECT_EQ(Player(server->port(), "elsewhere").user, std::to_string(statuses[200] + 1));
    server.reset();
    EXPECT_LT(std::filesystem::file_size(config.database) - before, kMostGrowth);
}

TEST(Growth, BoardsAreMadeAtAMeasuredPaceAndAreBoundedButTheCircuitsAreAlwaysOpen) {
    const Server server(shippedConfig());
    const Player ana(server.port(), "device-a");
    const auto save = [&](const std::string& board, const std::string& from) {
        const json data = ana.signedData({{"leaderboard", board}, {"scoreValue", "500"}, {"idCar", "1|1"}});
        return Call(server.port(), scoreRequest("saveScore", data.dump()), from.c_str()).answer().status;
    };
    int made = 0;
    // Each client makes boards until its burst is spent, then the next address takes over, until
    // the bound is reached. Client 3, for example, sends from 127.0.0.13.
    for (int client = 0; made < static_cast<int>(Growth::kMaxBoards); ++client) {
        const std::string from = fmt::format("127.0.0.{}", 10 + client);
        for (int i = 0; i < Growth::kBoardBurst && made < static_cast<int>(Growth::kMaxBoards); ++i) {
            ASSERT_EQ(save(fmt::format("board {}", made++), from), 200) << made;
        }
        // Only a client that has spent its whole burst is expected to be refused. With a burst of
        // 8 and a bound of 20, the third client would stop after 4 and skip this.
        if (made % Growth::kBoardBurst == 0) {
            EXPECT_EQ(save("one more", from), 429);
        }
    }
    // This address has made no board, so it is the bound that refuses it and not its own
    // allowance.
    EXPECT_EQ(save("one more", "127.0.0.100"), 429);
    EXPECT_EQ(ana.save("board 0", 400).status, 200) << "a board that is there takes times";
    // A crowd that made boards of its own until there was no room has not closed those of the game's circuits.
    for (const char* circuit : {"clover_park", "velgrin_ring"}) EXPECT_EQ(save(circuit, "127.0.0.10"), 200) << circuit;
    EXPECT_EQ(ana.ask("getScore", {{"leaderboard", "board 0"}}).decoded()["scoreValue"], 400);
}

/// Each of `clients` asks for as many new boards as its burst allows, `callsAtOnce` at a time: how many were made.
std::map<int, int> askForBoardsAtOnce(int port, const Player& player, int clients, int callsAtOnce) {
    std::vector<std::future<std::map<int, int>>> callers;
    for (int client = 0; client < clients; ++client) {
        for (int caller = 0; caller < callsAtOnce; ++caller) {
            callers.push_back(std::async(std::launch::async, [&, client, caller] {
                const std::string from = fmt::format("127.0.1.{}", client + 1);
                std::map<int, int> statuses;
                // The callers of a client share out its boards by stepping over each other's. With
                // four callers, caller 1 asks for boards 1, 5, 9 and so on, so no board is asked
                // for twice and the client's total is exactly its burst.
                for (int board = caller; board < Growth::kBoardBurst; board += callsAtOnce) {
                    const json data = player.signedData({{"leaderboard", fmt::format("{} {}", client, board)},
                                                         {"scoreValue", "500"},
                                                         {"idCar", "1|1"}});
                    ++statuses[Call(port, scoreRequest("saveScore", data.dump()), from.c_str()).answer().status];
                }
                return statuses;
            }));
        }
    }
    std::map<int, int> statuses;
    for (auto& caller : callers) {
        for (const auto& [status, count] : caller.get()) statuses[status] += count;
    }
    return statuses;
}

TEST(Growth, BoardsAskedForAtOnceByManyClientsNeverPassTheBound) {
    // All the clients together may make more boards than the bound. Only the requests under way as the last board is
    // made could pass it, so each round is one more chance for them to.
    constexpr int kClients = 16;
    // If the clients together could not ask for more than the bound, the test would pass without
    // trying it.
    static_assert(kClients * Growth::kBoardBurst > static_cast<int>(Growth::kMaxBoards));
    for (int round = support::rounds("VELGRIN_BOARD_ROUNDS", 8); round > 0; --round) {
        SCOPED_TRACE(round);
        const Server server(shippedConfig());
        const Player ana(server.port(), "device-a");
        auto statuses = askForBoardsAtOnce(server.port(), ana, kClients, /*callsAtOnce=*/4);
        // The count has to meet the bound exactly, since a board refused too early is as wrong as
        // one too many. If 320 were asked for under a bound of 200, then 200 would be made and 120
        // refused.
        ASSERT_EQ(statuses[200], Growth::kMaxBoards);
        ASSERT_EQ(statuses[429], kClients * Growth::kBoardBurst - Growth::kMaxBoards);
        EXPECT_EQ(ana.save("one more", 500).status, 429);
    }
}

}  // namespace
}  // namespace service::test
