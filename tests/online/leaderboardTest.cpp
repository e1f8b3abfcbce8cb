#include <gmock/gmock.h>

#include "engine/json.hpp"
#include "support/mutate.hpp"
#include "support/testGame.hpp"

namespace online {
namespace {

using engine::Json;
using testing::HasSubstr;

class Leaderboard : public testing::Test {
protected:
    LeaderboardNB& client() { return test.game().leaderboard; }
    core::GameData& data() { return test.game().data; }
    void hear(std::string body) { client().scoreListener({.status = 200, .body = std::move(body)}); }

    support::TestGame test{{.scene = "hostBlank"}};
};

TEST_F(Leaderboard, AFirstRunReachesThePageWithoutWaitingForConfigure) {
    EXPECT_THAT(data().gsiUserID,
                testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    EXPECT_FALSE(client().UserWasCreated());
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
    const Json first = Json::parse(client().GetScorePageContent()).at(0);
    EXPECT_TRUE(first["Nick"] == "Ana Lu" && first["score"] == 5400 && first["idCar"] == "12|3") << first;

    client().GetScorePage("a circuit that nobody has won");
    EXPECT_FALSE(client().ScorePageLoaded());
    test.step();
    EXPECT_FALSE(client().ScorePageLoaded());

    test.restart();
    EXPECT_EQ(data().gsiUserDisplayName, "Ana Lu");
    EXPECT_TRUE(test.events("http").empty()) << "a known player is not created again";
}

TEST_F(Leaderboard, ATakenNicknameIsRefusedUntilTheStatusIsReset) {
    core::Identity identity;
    LeaderboardNB rival(
        test.runtime(), test.game().webService(), identity, [] {}, false);
    test.step();
    rival.UpdateScoreNickName("Ana");
    test.step();
    client().UpdateScoreNickName("Ana");
    test.step();
    EXPECT_TRUE(client().ErrorWhenUpdateNickName());
    EXPECT_EQ(data().gsiUserDisplayName, "Anonymous");

    client().ResetServerStatus();
    EXPECT_FALSE(client().ErrorWhenUpdateNickName());
    hear("Nick Name updated");
    EXPECT_EQ(data().gsiUserDisplayName, "Anonymous") << "a late confirmation has no name to store";
}

TEST_F(Leaderboard, ALostCreationIsMadeGoodAndTheKeyIsNeverLogged) {
    test.online(false);
    test.step();
    EXPECT_FALSE(client().UserWasCreated());
    client().ShowLeaderBoardData();
    const auto lines = test.console();
    EXPECT_THAT(lines, testing::Contains(HasSubstr("Network error: \t")));
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr(test.game().settings.serviceKey))));

    test.online(true);
    client().RetryUserCreaetion();
    test.step();
    EXPECT_TRUE(client().UserWasCreated());
}

TEST_F(Leaderboard, ANicknameInAPageCannotPassForAReply) {
    client().UpdateScoreNickName("Bea");
    hear(R"({"scorePage": "[{\"Nick\":\"Nick Name updated\"},{\"Nick\":\"Nick Name Exist\"}]"})");
    EXPECT_TRUE(client().ScorePageLoaded());
    EXPECT_FALSE(client().NickNameWasUpdated() || client().ErrorWhenUpdateNickName());

    hear(R"({"scorePage": "[{\"Nick\":\"Nick Name updated\"},{\"Nick\":\"Nick Name Exist\"},{\"Ni)");
    EXPECT_FALSE(client().NickNameWasUpdated() || client().ErrorWhenUpdateNickName()) << "a page that was cut short";

    hear(R"({"message": "Nick Name updated", "scorePage": "[{\"Nick\":\"Bea\"}]"})");
    EXPECT_TRUE(client().NickNameWasUpdated() && client().ScorePageLoaded());
}

TEST_F(Leaderboard, NonsenseNeverCostsThePlayerTheirUser) {
    test.step();
    const std::array replies{R"({"message": "user created", "userID": "7"})", R"({"message": "Nick Name updated"})",
                             R"({"scoreValue": 5400})", R"({"scorePage": "[{\"Nick\":\"Bea\",\"score\":1}]"})"};
    support::Mutator mutator(1);
    for (int round = 0; round < support::rounds("VELGRIN_MUTATIONS", 300); ++round) {
        hear(mutator.jsonOrBytes(mutator.pick(replies)));
        ASSERT_TRUE(client().UserWasCreated());
        ASSERT_EQ(data().gsiUserDisplayName, "Anonymous");
    }
}

}  // namespace
}  // namespace online
