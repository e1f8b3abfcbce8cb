#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json.hpp"

// A game's own properties are any JSON it likes, so this header is heavy: include it from source files only.
namespace online {

enum class RoomAction {
    hostChannel,
    removeHostedChannel,
    joinChannel,
    validateNumberOfPlayersInRoom,
    returnToLobbyroom,
    syncUsers,
    updateProperties,
};

/// The one message of the multiplayer protocol.
struct RoomMessage {
    std::string uuid;  ///< The player whom the action concerns.
    RoomAction action{};
    std::string channel;
    engine::Json playerData;  ///< Null, but for the two actions that carry properties.

    /// Nothing for a text that is no JSON object, names no known action, or lacks a member that its action needs.
    static std::optional<RoomMessage> decode(std::string_view text);
    engine::Json toJson() const;
    std::string encode() const { return engine::toText(toJson()); }
};

}  // namespace online
