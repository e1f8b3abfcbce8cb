/*
 * Follows the leaderboard client from the creation of the user to nicknames, scores and pages.
 * Most tests use the game's own simulated service: a call sends a request, the next step brings
 * the reply, and flags on the client tell the outcome. Others hand replies straight to the
 * listener, to try texts that a service should not send. The last test runs a real HTTP server on
 * this machine and compares each request as it arrived.
 */
#include <mutex>

#include <gmock/gmock.h>

#include "engine/json.hpp"
#include "support/listening.hpp"
#include "support/mutate.hpp"
#include "support/testGame.hpp"

namespace online {
namespace {

using engine::Json;
using testing::HasSubstr;

class Leaderboard : public testing::Test {
protected:
    // Looked up through the game on each call, so that it still holds after a restart.
    LeaderboardNB& client() { return test.game().leaderboard; }
    core::GameData& data() { return test.game().data; }
    // Skips the request and delivers a reply with status 200, whatever the client is waiting for.
    void hear(std::string body) { client().scoreListener({.status = 200, .body = std::move(body)}); }

    support::TestGame test{{.scene = "hostBlank"}};
};

TEST_F(Leaderboard, AFirstRunReachesThePageWithoutWaitingForConfigure) {
    // The id has the form of a random UUID, version 4: a 4 opens the third group, and 8, 9, A or B
    // the fourth. It exists before the service has answered.
    EXPECT_THAT(data().gsiUserID,
                testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    EXPECT_FALSE(client().UserWasCreated());
    // The request to create the user has already gone out at the start; this frame brings the
    // reply.
    test.step();
    ASSERT_TRUE(client().UserWasCreated());

    client().UpdateScoreNickName("Ana Lu");
    client().SaveScore("clover", 5400, {12, 3});
    test.step();
    EXPECT_TRUE(client().NickNameWasUpdated());
    client().GetScoreValue("clover");
    test.step();
    EXPECT_EQ(client().valorScoreAtualizado(), 5400);
    client().GetScorePage("clover");
    test.step();
    // The page is kept as text that is itself JSON. The pair {12, 3} given to SaveScore comes back
    // as one string, 12|3.
    const Json first = Json::parse(client().GetScorePageContent()).at(0);
    EXPECT_TRUE(first["Nick"] == "Ana Lu" && first["score"] == 5400 && first["idCar"] == "12|3") << first;

    client().GetScorePage("a circuit that nobody has won");
    // A new request clears the flag of the page before at once, and an empty result does not set
    // it again.
    EXPECT_FALSE(client().ScorePageLoaded());
    test.step();
    EXPECT_FALSE(client().ScorePageLoaded());

    test.restart();
    EXPECT_EQ(data().gsiUserDisplayName, "Ana Lu");
    EXPECT_TRUE(test.events("http").empty()) << "a known player is not created again";
}

TEST_F(Leaderboard, ATakenNicknameIsRefusedUntilTheStatusIsReset) {
    core::Identity identity;
    // A second client with an identity of its own on the same service, so that two users compete
    // for one name.
    LeaderboardNB rival(
        test.runtime(), test.game().webService(), identity, [] {}, false);
    // Both clients need their user before a name can be set.
    test.step();
    rival.UpdateScoreNickName("Ana");
    test.step();
    client().UpdateScoreNickName("Ana");
    test.step();
    EXPECT_TRUE(client().ErrorWhenUpdateNickName());
    // The new name is stored on confirmation, not on sending, so a refusal leaves the old one in
    // place.
    EXPECT_EQ(data().gsiUserDisplayName, "Anonymous");

    client().ResetServerStatus();
    EXPECT_FALSE(client().ErrorWhenUpdateNickName());
    hear("Nick Name updated");
    EXPECT_EQ(data().gsiUserDisplayName, "Anonymous") << "a late confirmation has no name to store";
}

TEST_F(Leaderboard, ALostCreationIsMadeGoodAndTheKeyIsNeverLogged) {
    // Has to come before the first step, while the request made at the start is still without an
    // answer.
    test.online(false);
    test.step();
    EXPECT_FALSE(client().UserWasCreated());
    client().ShowLeaderBoardData();
    // Taken once and kept, since both checks must look at the same lines.
    const auto lines = test.console();
    EXPECT_THAT(lines, testing::Contains(HasSubstr("Network error: \t")));
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr(test.game().settings.serviceKey))));

    test.online(true);
    client().RetryUserCreaetion();
    test.step();
    EXPECT_TRUE(client().UserWasCreated());
}

TEST_F(Leaderboard, ANicknameInAPageCannotPassForAReply) {
    // Puts a name in waiting; without it a false confirmation would have nothing to store and
    // could pass unnoticed.
    client().UpdateScoreNickName("Bea");
    // The page is a string inside the reply, and players choose the names in it. The outcome must
    // be read from the message field: a search through the whole body would find both phrases
    // here.
    hear(R"({"scorePage": "[{\"Nick\":\"Nick Name updated\"},{\"Nick\":\"Nick Name Exist\"}]"})");
    EXPECT_TRUE(client().ScorePageLoaded());
    EXPECT_FALSE(client().NickNameWasUpdated() || client().ErrorWhenUpdateNickName());

    // Cut off, the body no longer parses as JSON, and falling back to a plain search would again
    // find the phrases.
    hear(R"({"scorePage": "[{\"Nick\":\"Nick Name updated\"},{\"Nick\":\"Nick Name Exist\"},{\"Ni)");
    EXPECT_FALSE(client().NickNameWasUpdated() || client().ErrorWhenUpdateNickName()) << "a page that was cut short";

    // One reply may carry both a message and a page, and both must take effect.
    hear(R"({"message": "Nick Name updated", "scorePage": "[{\"Nick\":\"Bea\"}]"})");
    EXPECT_TRUE(client().NickNameWasUpdated() && client().ScorePageLoaded());
}

TEST_F(Leaderboard, NonsenseNeverCostsThePlayerTheirUser) {
    test.step();
    // Taken whole, these replies are valid, and even then the name may not change: no new one has
    // been asked for, so a confirmation has nothing to store.
    const std::array replies{R"({"message": "user created", "userID": "7"})", R"({"message": "Nick Name updated"})",
                             R"({"scoreValue": 5400})", R"({"scorePage": "[{\"Nick\":\"Bea\",\"score\":1}]"})"};
    support::Mutator mutator(1);
    for (int round = 0; round < support::rounds("VELGRIN_MUTATIONS", 300); ++round) {
        hear(mutator.jsonOrBytes(mutator.pick(replies)));
        ASSERT_TRUE(client().UserWasCreated());
        ASSERT_EQ(data().gsiUserDisplayName, "Anonymous");
    }
}

/// One request as it reached the service.
struct Arrival {
    std::string method, path, contentType, key, devMode;
    std::string data;  ///< The one field of the form, decoded.
};

TEST(ScoreRequests, LeaveWithTheirPathHeadersAndKeysInOrder) {
    // The handler runs on the server's threads and uses both of these by reference. Declared
    // before the service, they are destroyed after it, and the lock keeps the list whole while the
    // test reads it.
    std::mutex mutex;
    std::vector<Arrival> arrivals;
    httplib::Server service;
    service.Post(".*", [&](const httplib::Request& request, httplib::Response& reply) {
        const std::scoped_lock lock(mutex);
        arrivals.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                            request.get_header_value("X-API-Key"), request.get_header_value("DEV-MODE"),
                            request.get_param_value("data")});
        // Only the creation gets a real answer. The others receive an empty object, because the
        // test looks at what was sent and not at what the client makes of the reply.
        const bool creates = request.path.ends_with("/createUserID.php");
        reply.set_content(creates ? R"({"message": "user created", "userID": "77"})" : "{}", "application/json");
    });
    // Listening has to begin before the game is built, as the port goes into its settings and the
    // first request leaves at the start.
    const support::Listening listening(service);
    support::TestGame test(
        {.scene = "hostBlank", .settings = fmt::format(R"({{"serviceUrl": "http://127.0.0.1:{}"}})", listening.port)});
    test.wait(4100ms);  // By then the client has been given the user that the service made.
    LeaderboardNB& client = test.game().leaderboard;
    // One request at a time with a step after each, because arrivals are matched to the expected
    // list by position.
    for (const auto& send : std::vector<std::function<void()>>{[&] { client.UpdateScoreNickName("Ana Lu"); },
                                                               [&] {
                                                                   client.SaveScore("clover", 5400, {12, 3});
                                                               },
                                                               [&] { client.GetScoreValue("clover"); },
                                                               [&] { client.GetScorePage("clover"); }}) {
        send();
        test.step();
    }

    const core::GameData& data = test.game().data;
    // 77 is the id from the service's answer, so its presence in the later requests shows that the
    // client took it over. Doubled braces in these formats stand for single ones.
    const std::string ids = fmt::format(R"("gsiID":"{}","userID":"77")", data.gsiUserID);
    // The JSON is compared as text: the order of the keys counts, and the score must travel as a
    // string.
    const std::pair<std::string, std::string> expected[] = {
        {"createUserID.php",
         fmt::format(R"({{"deviceID":"{}","displayName":"Anonymous","userEmail":"null","country":"{}"}})",
                     data.gsiUserID, test.runtime().device.info().country)},
        {"updateNickName.php", fmt::format(R"({{{},"nickName":"Ana Lu"}})", ids)},
        {"saveScore.php", fmt::format(R"({{"leaderboard":"clover",{},"scoreValue":"5400","idCar":"12|3"}})", ids)},
        {"getScore.php", fmt::format(R"({{"leaderboard":"clover",{}}})", ids)},
        {"getScorePage.php", fmt::format(R"({{"leaderboard":"clover",{}}})", ids)},
    };
    // A server thread may still be at work, so the list is read under the same lock.
    const std::scoped_lock lock(mutex);
    // Stops here on a wrong number, since the loop uses each arrival's index for the expected list
    // as well.
    ASSERT_EQ(arrivals.size(), std::size(expected));
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        const auto& [endpoint, json] = expected[i];
        SCOPED_TRACE(endpoint);
        EXPECT_EQ(arrivals[i].method, "POST");
        EXPECT_EQ(arrivals[i].path, "/velgrin/leaderboard/" + endpoint);
        EXPECT_EQ(arrivals[i].contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(arrivals[i].key, "7f02de58c4");
        EXPECT_EQ(arrivals[i].devMode, "Tessel-Simulator");
        EXPECT_EQ(arrivals[i].data, json);
    }
}

}  // namespace
}  // namespace online
