/*
 * Plays the lobby, the room and the exchange of player tables, either with several devices that
 * talk through one service or with a single Peer that is handed messages directly. With several
 * devices, play moves all of them on frame by frame and, whenever one has published, waits for
 * delivery on the watched channels before the clocks go on. That keeps the times in the tests
 * exact although real requests are under way. The tests with a single Peer call ProcessMessages
 * and check which tables, timers and requests result.
 */
#include <list>
#include <thread>

#include "online/peer.hpp"

namespace online::test {
namespace {

using namespace testing;
using engine::Json;

const std::string kRoom = roomOf('H');
const std::string kValidate = "ValidateNumberOfPlayersInRoom";

/// Devices on the real service. Their clocks run together, and stand still while a message is on its way.
class MultiplayerTest : public Test {
protected:
    // The returned reference stays valid while more devices enter, because the list that holds
    // them never moves its elements.
    Peer& enter(char letter, int players = 2) {
        Peer& peer = peers_.emplace_back(letter, messagingOf(server_));
        peer.player.SetNumberOfPlayes(players);
        peer.player.EnterInLobbyroom();
        peer.app.step();
        return peer;
    }

    void play(engine::Millis time) {
        // The check comes before each frame, so a message sent by the frame before, or by the test
        // itself between two calls of play, arrives before any clock moves.
        for (engine::Frames left = engine::framesFor(time); left > 0; --left) {
            if (finishPublishing()) {
                for (const std::string& channel : channels_) awaitDelivery(channel);
                // Waiting for delivery runs the players' callbacks; whatever they publish in turn
                // is sent before the frame as well.
                finishPublishing();
            }
            for (Peer& peer : peers_) peer.app.step();
        }
    }

    /// Messages on this channel are awaited too.
    void watch(std::string channel) { channels_.push_back(std::move(channel)); }

    /// The host and the guests, eight seconds after all of those tried to join at once.
    void meet(Peer& host, std::initializer_list<Peer*> guests) {
        // Hosting starts at 0 and the joins follow at 0.1 s. At 7 s the host must still be unable
        // to start, and at 8.1 s, eight seconds after the joins, the test takes over.
        host.player.StartHostingGame();
        play(100ms);
        for (Peer* guest : guests) guest->player.JoinRoom();
        play(6900ms);
        EXPECT_FALSE(host.player.StartGame());
        play(1100ms);
    }

private:
    // Results are handed over without a step, so the callbacks run while this peer's clock stands
    // still.
    static void finishRequests(Peer& peer) {
        peer.app.platform().network().settle(kPatience);
        peer.app.platform().network().deliver();
    }

    bool finishPublishing() {
        const auto isPublish = [](const host::Event& request) {
            return request["url"].find("/publish/") != std::string::npos;
        };
        bool published = false;
        for (Peer& peer : peers_) {
            // Delivering one result may lead to another publish, hence the loop. It ends when a
            // read of the event log shows no publish, which relies on the log handing out each
            // event only once.
            while (std::ranges::any_of(peer.app.events("http"), isPublish)) {
                published = true;
                finishRequests(peer);
            }
        }
        return published;
    }

    // A malformed message shows on the console of whoever hears it, and by then all before it have been heard.
    void awaitDelivery(const std::string& channel) {
        // Only those are waited for who have subscribed before the marker leaves: a later one would never hear it.
        std::vector<Peer*> listeners;
        for (Peer& peer : peers_) {
            peer.app.platform().network().settle(kPatience);
            if (peer.player.ChannelExist(channel)) listeners.push_back(&peer);
        }
        // The counter makes each marker unique and the full stop closes it, so that "marker 1." is
        // not found within "marker 12.".
        const std::string marker = fmt::format("marker {}.", ++markers_);
        // The marker travels in the uuid field, and the player data is a number where a table
        // belongs. The first peer sends it, whether or not it listens on the channel itself.
        peers_.front().player.Publish(channel, message("SyncUsers", marker, channel, 0));
        finishPublishing();
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (Peer* peer : listeners) {
            // The channel is checked again on each round, because a listener may leave it while
            // handling an earlier message and would then never hear the marker. On a timeout the
            // assertion leaves only this function: play goes on, with the test marked as failed.
            while (peer->player.ChannelExist(channel) && !Value(peer->app.console(), hasLineWith(marker))) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "nothing came on " << channel;
                std::this_thread::sleep_for(1ms);
                peer->app.platform().network().deliver();
            }
        }
    }

    // This is real time, measured on the steady clock, and has nothing to do with the game time
    // that play counts.
    static constexpr engine::Millis kPatience = 10'000ms;

    service::Server server_{serviceConfig()};
    // A Peer must stay at its address, since its save callback holds a pointer to it; a vector
    // would have to move its elements when it grows.
    std::list<Peer> peers_;
    std::vector<std::string> channels_{kLobby, kRoom};
    int markers_ = 0;
};

TEST_F(MultiplayerTest, OfTwoGuestsOneGoesBackAndPlaysWithTheNextHost) {
    Peer& host = enter('H');
    Peer& chosen = enter('A');
    Peer& spare = enter('B');
    // The spare guest asks first, yet the place in this room of two goes to A, so asking first is
    // not enough.
    meet(host, {&spare, &chosen});
    ASSERT_TRUE(host.player.StartGame() && chosen.player.StartGame());
    EXPECT_THAT(host.saved, FieldsAre(_, kRoom, ElementsAre(uuidOf('H'))));
    EXPECT_THAT(chosen.saved, FieldsAre(_, kRoom, ElementsAre(uuidOf('H'), uuidOf('A'))));
    EXPECT_FALSE(host.player.ChannelExist(kLobby) || chosen.player.ChannelExist(kLobby));

    host.player.AddPlayerProperties({{"name", "Hugo"}});
    play(500ms);
    EXPECT_TRUE(spare.player.HasUserProperties(uuidOf('H'))) << "the guest that is sent back hears the room first";
    play(500ms);
    // Only the host has added a table so far, and a room of two is not ready with one.
    EXPECT_FALSE(host.player.GameRoomReady());
    chosen.player.AddPlayerProperties({{"name", "Ana"}});
    play(1000ms);
    chosen.player.SetPlayerPropertie(uuidOf('A'), "lap", 2);
    play(2000ms);
    for (const Multiplayer* player : {&host.player, &chosen.player}) {
        EXPECT_TRUE(player->GameRoomReady());
        // Ids count from 1 in the order of the uuids, not of arrival: A is 1 although H opened the
        // room. An id past the last player gives a text that starts with ERRO.
        EXPECT_EQ(player->GetUuidByPlayerID(1), uuidOf('A'));
        EXPECT_EQ(player->GetUuidByPlayerID(2), uuidOf('H'));
        EXPECT_THAT(player->GetUuidByPlayerID(3), StartsWith("ERRO"));
        EXPECT_EQ(player->GetPlayerProperties(uuidOf('H'), "name"), "Hugo");
        EXPECT_EQ(player->GetPlayerProperties(uuidOf('A'), "lap"), 2);
    }

    EXPECT_FALSE(spare.player.StartGame() || spare.player.ChannelExist(kRoom));
    EXPECT_EQ(spare.player.GetConnectedChannel(), kLobby);
    EXPECT_EQ(spare.player.GetNumberOfJoinRetry(), 1);
    EXPECT_EQ(spare.saved.channel_Game, "");
    EXPECT_FALSE(spare.player.HasUserProperties(uuidOf('H')));

    // The guest that was sent back takes the next room that is announced, at its retry 21 s after the first join.
    const std::string nextRoom = roomOf('K');
    // The room has to be watched before anything is said in it, or play would let the clocks run
    // on without waiting for its messages.
    watch(nextRoom);
    Peer& next = enter('K');
    next.player.StartHostingGame();
    // Twelve seconds have passed since the first join, eight in meet and four after it. The retry
    // at 21 s therefore comes 9 s into this stretch and leaves 7 s for the joining to finish.
    play(16'000ms);
    ASSERT_TRUE(next.player.StartGame() && spare.player.StartGame());
    EXPECT_THAT(spare.saved, FieldsAre(_, nextRoom, ElementsAre(uuidOf('K'), uuidOf('B'))));
    next.player.AddPlayerProperties({{"name", "Kai"}});
    spare.player.AddPlayerProperties({{"name", "Bea"}});
    play(2000ms);
    for (const Multiplayer* player : {&next.player, &spare.player}) {
        EXPECT_TRUE(player->GameRoomReady());
        EXPECT_EQ(player->GetUuidByPlayerID(1), uuidOf('B'));
        EXPECT_EQ(player->GetUuidByPlayerID(2), uuidOf('K'));
        // No table from the first room may follow the spare guest into this one, where it would
        // count as an extra player.
        EXPECT_FALSE(player->HasUserProperties(uuidOf('H')) || player->HasUserProperties(uuidOf('A')));
    }
}

TEST_F(MultiplayerTest, ARoomOfThreeFormsAndALatecomerDoesNotBreakIt) {
    Peer& host = enter('H', 3);
    Peer& first = enter('Z', 3);
    Peer& second = enter('A', 3);
    meet(host, {&first, &second});
    for (Peer* guest : {&first, &second}) {
        // The host stands first and the guests follow sorted by uuid, so A comes before Z although
        // Z asked first. Both guests must hold the same list.
        EXPECT_THAT(guest->player.GetUsersToJoinInTheGame(), ElementsAre(uuidOf('H'), uuidOf('A'), uuidOf('Z')));
    }

    host.player.AddPlayerProperties({});
    // L has no device here; the host publishes the request in its name once the room has formed.
    // The guests add their tables only seven seconds later, so the request meets a room that is
    // still waiting for players.
    host.player.Publish(kRoom, message(kValidate, uuidOf('L'), kRoom));
    play(7000ms);
    for (Peer* guest : {&first, &second}) guest->player.AddPlayerProperties({});
    play(1000ms);
    for (Peer* peer : {&host, &first, &second}) {
        EXPECT_TRUE(peer->player.StartGame() && peer->player.GameRoomReady());
        // Sorted by uuid the three are A, H and Z, which makes the host number 2. The empty tables
        // are enough for the room to be ready.
        EXPECT_EQ(peer->player.GetUuidByPlayerID(2), uuidOf('H'));
    }
}

TEST_F(MultiplayerTest, AGuestWaitsForAHostAndGivesUpOnOneThatHasGone) {
    Peer& guest = enter('A');
    Peer& onlooker = enter('B');
    Peer& host = enter('H');
    guest.player.JoinRoom();
    play(15'000ms);
    // The join at 0 s counts as the first try and the retry at 10 s as the second; the next is due
    // at 20 s.
    EXPECT_EQ(guest.player.GetNumberOfJoinRetry(), 2);

    host.player.StartHostingGame();
    play(100ms);
    host.player.Destroy();
    // The room stays on the onlooker's list although its host is gone, which is why the guest can
    // still take it.
    EXPECT_THAT(onlooker.player.GetHostedChannels(), ElementsAre(kRoom));
    play(5900ms);  // The guest took the room at 20 s.
    // This is at 21 s, one second after the guest took the room, and the room is no longer offered
    // to others.
    onlooker.player.JoinRoom();
    EXPECT_EQ(onlooker.player.GetAvaiableHostedRooms(), 0);
    EXPECT_EQ(onlooker.player.GetChannelToJoin(), "");

    play(13'500ms);  // It validated at 23 s, decided for the last time at 33 s, and leaves at 35 s.
    // The clock stands at 34.5 s here and at 35.5 s for the next check, so the two close in on the
    // moment of leaving from both sides.
    EXPECT_EQ(guest.player.GetConnectedChannel(), kRoom);
    play(1000ms);
    EXPECT_EQ(guest.player.GetConnectedChannel(), kLobby);
    // Destroying the host must end its open requests and its timers.
    EXPECT_EQ(host.app.platform().network().pending(), 0);
    EXPECT_EQ(host.app.runtime().timers.size(), 0);
}

TEST(Multiplayer, TheFirstIdentityIsSavedAndKept) {
    support::TestRuntime app;
    MultiplayerRecord record;
    int saves = 0;
    const auto uuid = [&](const char* appName) {
        // Each call makes a new player on the same record and drops it again, so only the record
        // can carry the identity from one call to the next.
        return Multiplayer(app.runtime(), record, [&] { ++saves; }, appName, {}).GetUUID();
    };
    const std::string first = uuid("race");
    EXPECT_THAT(first, AllOf(SizeIs(36), Eq(record.pubnubUUID)));
    EXPECT_EQ(uuid("race"), first);
    EXPECT_EQ(saves, 1);
    // Channel names put an underscore behind the app name, as in race_lobbyroom, and an app name
    // that holds one itself is refused.
    EXPECT_THROW(uuid("my_race"), std::invalid_argument);
}

TEST(Multiplayer, MalformedMessagesAndThoseForOthersChangeNothing) {
    Peer peer('A', {});
    const std::string other = uuidOf('B');
    const std::string tooShort = other.substr(1);
    const Json table{{"lap", 1}};
    // The message brings tables for B and C but comes from B. Only the sender's own entry is
    // taken, so C stays unknown in all the checks below.
    peer.player.ProcessMessages(message("SyncUsers", other, "", {{other, table}, {uuidOf('C'), table}}));
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"("HostChannel")", R"({"action":"HostChannel"})", R"({"action":"HostChannel","channel":7})",
             message("HostChannel", other, "nobodys"), message("Dance", other, kRoom), message(kValidate, "", kRoom),
             message("JoinChannel", uuidOf('A'), ""), message("JoinChannel", other, kRoom),
             message("ReturnToLobbyroom", other, kRoom), message("SyncUsers", other, kRoom),
             message("SyncUsers", other, kRoom, {{other, 5}}),
             message("SyncUsers", tooShort, kRoom, {{tooShort, table}}),
             message("UpdateProperties", other, kRoom, "text")}) {
        // The same peer takes all the texts in turn, so the trace is needed to tell which of them
        // changed something.
        SCOPED_TRACE(text);
        peer.player.ProcessMessages(text);
        EXPECT_EQ(peer.player.GetPlayerProperties(other, "lap"), 1);
        EXPECT_FALSE(peer.player.HasUserProperties(tooShort) || peer.player.HasUserProperties(uuidOf('C')));
        EXPECT_THAT(peer.player.GetHostedChannels(), IsEmpty());
        EXPECT_EQ(peer.app.runtime().timers.size(), 0);
    }
    // Three of the texts are reported with this line; the others are dropped without it.
    EXPECT_THAT(peer.app.console(), Contains(StartsWith("==== SYNC ERROR : [")).Times(3));

    // Nothing goes out before the player has a table of its own.
    peer.player.UpdatePlayerProperties(other, {{"fuel", 3}});
    peer.player.SetSyncPlayerProperties(uuidOf('A'), "lap", 2);
    // The local update replaced B's table as a whole: it had lap 1 before, and now lap reads as
    // null.
    EXPECT_EQ(peer.player.GetPlayerProperties(other, "lap"), nullptr);
    EXPECT_FALSE(peer.player.HasUserProperties(uuidOf('A')));
    EXPECT_THAT(peer.app.console(), IsEmpty());
    EXPECT_THAT(peer.app.events("http"), IsEmpty());

    // An empty table of players, unlike the null that message sends by default, makes the receiver
    // forget the sender's entry.
    peer.player.ProcessMessages(message("SyncUsers", other, "", Json::object()));
    EXPECT_FALSE(peer.player.HasUserProperties(other));
}

// An update is taken whole from whoever sends it, whatever its uuid, and a stray entry holds the room back as any
// extra player does. Only a table that is no object is refused, since the next pass would break on it.
TEST(Multiplayer, AnUpdateIsTakenFromAnyUuidButOnlyAsATable) {
    // The pair that starts with a text becomes a JSON object, while {1, 2} becomes an array and is
    // refused just as the plain text is.
    const struct {
        std::string uuid;
        Json playerData;
        bool stored;
    } cases[] = {{uuidOf('B'), {{"lap", 1}}, true},
                 {std::string(35, 'B'), {{"lap", 1}}, true},
                 {uuidOf('B'), "text", false},
                 {uuidOf('B'), {1, 2}, false}};
    for (const auto& [uuid, playerData, stored] : cases) {
        SCOPED_TRACE(uuid + " " + playerData.dump());
        Peer alone('A', {});
        alone.player.SetNumberOfPlayes(1);
        alone.player.AddPlayerProperties({});
        alone.player.ProcessMessages(message("UpdateProperties", uuid, kRoom, playerData));
        // The wait lets the next pass run over whatever was stored, so a bad table that got in
        // would show here.
        alone.app.wait(1000ms);
        EXPECT_EQ(alone.player.HasUserProperties(uuid), stored);
        EXPECT_EQ(alone.player.GetPlayerProperties(uuid, "lap"), stored ? Json(1) : Json());
        EXPECT_EQ(alone.player.GameRoomReady(), !stored) << "a second entry in a room of one keeps it waiting";
        EXPECT_THAT(alone.app.console(), Contains(StartsWith("==== SYNC ERROR : [")).Times(stored ? 0 : 1));
    }
}

TEST(Multiplayer, AJoinWhileNoRoomIsKnownLeavesTheRetryThatIsPending) {
    Peer peer('A', {});
    peer.player.JoinRoom();
    peer.player.JoinRoom();
    EXPECT_EQ(peer.player.GetNumberOfJoinRetry(), 2);
    peer.app.wait(10'000ms);
    EXPECT_EQ(peer.player.GetNumberOfJoinRetry(), 4) << "both retries ran, and each armed its own next one";
}

TEST(Multiplayer, AResetKeepsThePlayersAndOnlyAGuestSentBackForgetsTheOthers) {
    Peer peer('A', {});
    const std::string other = uuidOf('B');
    peer.player.AddPlayerProperties({{"name", "Ana"}});
    const auto hearFrom = [&](const std::string& uuid) {
        peer.player.ProcessMessages(message("SyncUsers", uuid, "", {{uuid, {{"name", "Bea"}}}}));
    };
    hearFrom(other);
    peer.player.Reset();
    EXPECT_TRUE(peer.player.HasUserProperties(other));

    hearFrom(uuidOf('C'));
    // The uuid says who is sent back. With B's nothing is dropped; with A's own, the entries of B
    // and C go and A keeps its table.
    peer.player.ProcessMessages(message("ReturnToLobbyroom", other, kRoom));
    EXPECT_TRUE(peer.player.HasUserProperties(other)) << "another player's way back is not this one's";
    peer.player.ProcessMessages(message("ReturnToLobbyroom", uuidOf('A'), kRoom));
    EXPECT_FALSE(peer.player.HasUserProperties(other) || peer.player.HasUserProperties(uuidOf('C')));
    EXPECT_EQ(peer.player.GetPlayerProperties(uuidOf('A'), "name"), "Ana");
}

}  // namespace
}  // namespace online::test
