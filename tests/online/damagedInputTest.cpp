/*
 * Feeds altered messages, replies and files to the online modules, checking after each round that
 * a few rules still hold. Each test seeds its mutator with a fixed number, so that a failure can
 * be repeated. The objects under test are used on after the damage, because a bad input may do its
 * harm some calls later.
 */
#include "online/moduleDataStatistic.hpp"
#include "online/moduleGoogleSignIn.hpp"
#include "online/moduleHiScore.hpp"
#include "online/peer.hpp"
#include "support/mutate.hpp"

// Whatever a peer, a service or a file holds, the modules neither crash nor throw, and go on working.
namespace online::test {
namespace {

using engine::Json;

// A round is not the same work everywhere: twenty messages in the room test, one reply in the
// sign-in test. Hence each test brings its own default.
int rounds(int byDefault) {
    return support::rounds("VELGRIN_MUTATIONS", byDefault);
}

TEST(DamagedInput, RoomMessages) {
    const std::string me = uuidOf('A');
    const std::string host = uuidOf('H');
    const std::string room = roomOf('H');
    const Json table{{"ready", true}, {"playerID", 1}, {"car", {1, 2}}};
    std::vector<std::string> messages;
    // Each action comes once from the player and once from the host, since a room treats its own
    // messages and those of others differently.
    for (const std::string& uuid : {me, host}) {
        for (const char* action : {"HostChannel", "RemoveHostedChannel", "JoinChannel", "ValidateNumberOfPlayersInRoom",
                                   "ReturnToLobbyroom"}) {
            messages.push_back(message(action, uuid, room));
        }
        messages.push_back(message("SyncUsers", uuid, room, {{me, table}, {host, table}}));
        messages.push_back(message("UpdateProperties", uuid, room, table));
    }

    support::Mutator mutator(1);
    support::TestRuntime app;
    // Requests are recorded even with the network off, which is all that the check of the
    // addresses needs.
    app.online(false);
    for (int round = rounds(100); round > 0; --round) {
        // A new player each round keeps the state left by one round's messages out of the next.
        // One round in four also starts as a host.
        MultiplayerRecord record{me};
        Multiplayer player(app.runtime(), record, [] {}, "race", {"http://127.0.0.1", "p", "s"});
        if (mutator.below(4) == 0) player.StartHostingGame();
        player.AddPlayerProperties(table);
        for (int received = 0; received < 20; ++received) {
            const std::string& valid = mutator.pick(messages);
            // A third of the messages stay whole, so the room can still move on to states in which
            // the damaged ones do more.
            player.ProcessMessages(mutator.below(3) == 0 ? valid : mutator.jsonOrBytes(valid));
            player.JoinRoom();
            player.SetPlayerPropertie(host, "lap", player.GetUuidByPlayerID(1));
            app.wait(500ms);
        }
        for (const host::Event& request : app.events("http")) {
            const std::string url = request["url"];
            ASSERT_EQ(std::ranges::count(url, '/'), url.starts_with("http://127.0.0.1/publish/") ? 9 : 7) << url;
            ASSERT_EQ(url.substr(url.find_first_of("?# ")), "?uuid=" + me);
        }
        app.console();
    }
}

TEST(DamagedInput, SignInReplies) {
    support::Mutator mutator(2);
    support::TestRuntime app({.profile = host::Profile::desktop});
    core::Identity identity{.scoreUserID = "1"};
    // Starts with a user id already held and is kept for all rounds: a reply may change the id but
    // must never empty it.
    GoogleSignIn signIn(app.runtime(), {}, identity, [] {}, {"client", {.idToken = "a.b.c"}});
    signIn.Connect();
    for (int round = rounds(1000); round > 0; --round) {
        const std::string reply = mutator.jsonOrBytes(R"({"message":"user created","userID":"12"})");
        signIn.createUserListener({.status = 200, .body = reply});
        ASSERT_NE(identity.scoreUserID, "") << reply;
        app.console();
    }
}

TEST(DamagedInput, StatisticsAndHiScoreFiles) {
    support::Mutator mutator(3);
    for (int round = rounds(40); round > 0; --round) {
        support::TestRuntime app;
        setDate(app, 2025, 1, 2);
        // 2147483647 is the largest signed 32-bit number, so adding to that count meets the limit.
        const std::string usage =
            mutator.jsonOrBytes(R"([[{"count":1,"timer":2,"premium":true},{"count":2147483647,"timer":4}],[]])");
        const std::string times = mutator.jsonOrBytes(R"([{"name":["Ana","Bo",""],"value":[61,70.5,90]},{}])");
        SCOPED_TRACE(fmt::format("{}\n{}", usage, times));
        app.documents.write("statistic.json", usage);
        app.documents.write("best.json", times);

        DataStatistic statistic(app.runtime());
        statistic.addValueField();
        // One day is recorded in each round, so whatever the file claims, no longer run may come
        // out.
        ASSERT_LE(statistic.getMaxDaysSequence(7).dayOfCycle, 1);
        // A second object reads the file again, which shows that what was stored can be loaded and
        // says the same.
        ASSERT_EQ(DataStatistic(app.runtime()).getValueField().today, statistic.getValueField().today);

        hiScore table(app.runtime(), "best", {"Time"});
        table.createList(2);
        table.addValueField(1, 65);
        table.viewList(0, 0, app.stage());
        // Whether 65 gets a place depends on what the damage left of the times. If it does, the
        // table waits for a name, and submitting an empty one must end that.
        if (!table.quit()) app.submit();
        ASSERT_TRUE(table.quit());
    }
}

}  // namespace
}  // namespace online::test
