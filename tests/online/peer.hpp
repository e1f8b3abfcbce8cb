/*
 * Builds the players and messages for tests that need more than one identity. A Peer ties a
 * runtime, a record and a Multiplayer to one letter, from which its uuid, its room and its place
 * in the sort order follow.
 */
#pragma once

#include "engine/json.hpp"
#include "online/modulePubNub.hpp"
#include "online/onlineTest.hpp"

namespace online::test {

inline const std::string kLobby = "race_lobbyroom";

/// Uuids sort as their letters do.
inline std::string uuidOf(char letter) {
    // The parentheses matter: with braces this would be a text of two characters, not the letter
    // 36 times.
    return std::string(36, letter);
}

inline std::string roomOf(char host) {
    return "race_" + uuidOf(host);
}

inline std::string message(std::string_view action, const std::string& uuid, const std::string& channel,
                           const engine::Json& playerData = {}) {
    // Without playerData the field is sent as null, which is not the same as an empty table.
    return engine::toText({{"action", action}, {"uuid", uuid}, {"channel", channel}, {"playerData", playerData}});
}

inline MessagingService messagingOf(const service::Server& server) {
    const service::Config config = serviceConfig();
    return {server.url(), config.publishKey, config.subscribeKey};
}

/// One player's device.
struct Peer {
    // The save callback copies the live record into saved, so tests can tell what was stored from
    // what has merely changed. It captures this, so a Peer must not be copied or moved.
    Peer(char letter, MessagingService service)
        : record{uuidOf(letter)},
          player(
              app.runtime(), record, [this] { saved = record; }, "race", std::move(service)) {}

    support::TestRuntime app;
    MultiplayerRecord record;
    MultiplayerRecord saved;
    Multiplayer player;
};

}  // namespace online::test
