/*
 * Converts room messages to and from JSON by one table, which holds for each action its name in
 * the text and the members it needs. Decoding searches the table by name and checks those members,
 * while encoding indexes it by the action and checks nothing.
 */
#include "online/roomMessage.hpp"

#include <algorithm>
#include <array>

namespace online {
namespace {

using engine::Json;

struct ActionFormat {
    std::string_view name;
    bool needsUuid = false;
    bool needsChannel = false;
    bool needsPlayerData = false;
};

// In the order of RoomAction.
constexpr std::array<ActionFormat, 7> kFormats{{
    {.name = "HostChannel", .needsChannel = true},
    {.name = "RemoveHostedChannel", .needsChannel = true},
    {.name = "JoinChannel", .needsUuid = true, .needsChannel = true},
    {.name = "ValidateNumberOfPlayersInRoom", .needsUuid = true},
    {.name = "ReturnToLobbyroom", .needsUuid = true, .needsChannel = true},
    {.name = "SyncUsers", .needsUuid = true, .needsPlayerData = true},
    {.name = "UpdateProperties", .needsUuid = true, .needsPlayerData = true},
}};

}  // namespace

std::optional<RoomMessage> RoomMessage::decode(std::string_view text) {
    // A text that fails to parse becomes null, its action reads as "", and no format has that
    // name, so the search rejects it.
    const Json json = engine::parseJson(text).value_or(Json());
    const auto textOf = [&](std::string_view key) { return engine::memberAs<std::string>(json, key).value_or(""); };
    const auto format = std::ranges::find(kFormats, textOf("action"), &ActionFormat::name);
    if (format == kFormats.end()) return std::nullopt;

    // The position in the table is the enum's value: "JoinChannel" is found at 2, which is
    // joinChannel. The two lists must therefore change together.
    RoomMessage message{textOf("uuid"), static_cast<RoomAction>(format - kFormats.begin()), textOf("channel"),
                        engine::member(json, "playerData")};
    if (format->needsUuid && message.uuid.empty()) return std::nullopt;
    if (format->needsChannel && message.channel.empty()) return std::nullopt;
    // Only null is refused here; an array passes, and the handlers check for an object.
    if (format->needsPlayerData && message.playerData.is_null()) return std::nullopt;
    return message;
}

Json RoomMessage::toJson() const {
    Json json{{"uuid", uuid}, {"action", kFormats[static_cast<std::size_t>(action)].name}, {"channel", channel}};
    if (!playerData.is_null()) json["playerData"] = playerData;
    return json;
}

}  // namespace online
