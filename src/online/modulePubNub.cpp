/*
 * Finds a multiplayer room through a shared lobby channel and settles its members by messages
 * between the players. A host keeps announcing its room; a guest claims one, then calls itself and
 * the host into it. There each player announces its uuid, and after a delay decides for itself
 * whether the room is formed or it returns to the lobby. Incoming texts pass through
 * ProcessMessages to a handler for their action, and most steps continue by timer. match_ holds
 * the state of one search, and Reset drops it.
 */
#include "online/modulePubNub.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/functions/messages.hpp"
#include "core/functions/texts.hpp"
#include "core/modulePrintR.hpp"
#include "online/roomMessage.hpp"

namespace online {
namespace {

using core::debugMessage;

constexpr engine::Millis kAnnouncementPeriod = 10'000ms;
constexpr engine::Millis joinRetry_Timer = 10'000ms;
constexpr engine::Millis kClaimDelay = 100ms;
constexpr engine::Millis kJoinDelay = 2000ms;
constexpr engine::Millis kValidationDelay = 1000ms;
constexpr engine::Millis kDecisionDelay = 4000ms;
constexpr engine::Millis kDecisionRetryDelay = 2000ms;
constexpr engine::Millis kLeaveDelay = 2000ms;
constexpr engine::Millis kRejoinDelay = 2000ms;
// With one uuid heard and two players wanted, a guest decides 4, 6, 8 and 10 seconds after hearing
// it, and gives up at the last.
constexpr int kMostDecisionRetries = 3;

// Holds no "_", so it cannot be mistaken for a room: HostChannel refuses names without a host
// part.
constexpr std::string_view kTaken = "FREE";

bool isOpen(const std::string& room) {
    return room != kTaken;
}

// A room is named after its app and its host. Empty for any other name.
std::string hostOf(std::string_view room) {
    // "race_u7" gives "u7", and "FREE" gives an empty text.
    const auto pieces = core::explode(room, "_");
    return pieces.size() >= 2 ? pieces[1] : "";
}

}  // namespace

Multiplayer::Multiplayer(engine::Runtime& runtime, MultiplayerRecord& record, engine::Action save, std::string appName,
                         MessagingService service)
    : runtime_(runtime),
      record_(record),
      save_(std::move(save)),
      appName_(std::move(appName)),
      service_(std::move(service)),
      playerProperties_(std::make_unique<engine::Json>(engine::Json::object())) {
    // With the app name "my_race", the room "my_race_u7" would give "race" as its host.
    if (appName_.empty() || appName_.find('_') != std::string::npos) {
        throw std::invalid_argument("multiplayer needs an app name, and one without \"_\"");
    }
    Connect();
    uuid_ = network_->uuid();
    // On a first run the record is empty, so the uuid the client reports is stored, and later runs
    // hand it back in Connect.
    if (record_.pubnubUUID.empty()) {
        record_.pubnubUUID = uuid_;
        save_();
    }
}

// Defaulted here because the header only forward-declares the JSON type, which unique_ptr must
// know in full to delete.
Multiplayer::~Multiplayer() = default;

void Multiplayer::Reset() {
    match_ = {};
    KillAllPerformDelays();
}

void Multiplayer::Destroy() {
    Reset();
    network_->close();
    scope_.end();
    connectedChannel_.clear();
    usersConnected_.clear();
    playerProperties_->clear();
    gameRoomReady_ = false;
}

void Multiplayer::KillAllPerformDelays() {
    for (const engine::Timer& timer : std::exchange(perforDelayControl_, {})) timer.cancel();
}

void Multiplayer::performAfter(engine::Millis delay, engine::Action action) {
    // Drops timers that are done, or the list would grow with every announcement.
    std::erase_if(perforDelayControl_, [](const engine::Timer& timer) { return !timer.active(); });
    perforDelayControl_.push_back(scope_.after(delay, std::move(action)));
}

void Multiplayer::publishAfter(engine::Millis delay, const std::string& channel, const RoomMessage& message) {
    // The text is encoded now because callers pass temporaries that are gone when the timer fires.
    performAfter(delay, [this, channel, text = message.encode()] { Publish(channel, text); });
}

// Channels.

void Multiplayer::Connect() {
    // Does nothing once Destroy has ended the scope, which makes that final.
    if (!scope_.ended()) network_.emplace(runtime_, service_, record_.pubnubUUID);
}

void Multiplayer::Subscribe(const std::string& channel) {
    const auto connected = [this, channel] {
        connectedChannel_ = channel;
        usersConnected_[channel].push_back(uuid_);
    };
    network_->subscribe(channel, {.connected = connected,
                                  .message = [this](const std::string& text) { ProcessMessages(text); },
                                  .error = [this] { debugMessage(runtime_.console, "Connection Problem", ""); }});
}

void Multiplayer::Unsubscribe(const std::string& channel) {
    network_->unsubscribe(channel);
    usersConnected_.erase(channel);
    // formRoom leaves the lobby after the room was joined, and the comparison keeps the room's
    // name then.
    if (connectedChannel_ == channel) connectedChannel_.clear();
}

void Multiplayer::Publish(const std::string& channel, const std::string& text) {
    network_->publish(channel, text, /*onSuccess=*/{}, [this, channel](const std::string& error) {
        debugMessage(runtime_.console, "Publish Error", channel);
        core::printR(runtime_.console, error);
    });
}

// Texts from all subscribed channels arrive here without their channel, so handlers go by the uuid
// and the room inside the message.
void Multiplayer::ProcessMessages(std::string_view text) {
    const auto message = RoomMessage::decode(text);
    if (!message) return;
    switch (message->action) {
        case RoomAction::hostChannel: return HostChannel(*message);
        case RoomAction::removeHostedChannel: return RemoveHostedChannel(*message);
        case RoomAction::joinChannel: return JoinChannel(*message);
        case RoomAction::validateNumberOfPlayersInRoom: return ValidateNumberOfPlayersInRoom(*message);
        case RoomAction::returnToLobbyroom: return ReturnToLobbyroom(*message);
        case RoomAction::syncUsers: return SyncUsers(*message);
        case RoomAction::updateProperties:
            runtime_.console.printLine("==============================================================");
            runtime_.console.printLine("==== DEBUG - UPDATE PRPERTIES ================================");
            runtime_.console.printLine("==============================================================");
            return UpdateProperties(*message);
    }
}

// The lobby.

void Multiplayer::StartHostingGame() {
    match_.hostingRoom = GetMyPrivateNameRoom();
    match_.hostingGame = true;
    Publish(GetLobbyRoom(), RoomMessage{uuid_, RoomAction::hostChannel, match_.hostingRoom}.encode());
    // Repeats every 10 seconds, so players who enter the lobby later hear of the room too.
    // formRoom and Reset end the chain by cancelling its timer.
    performAfter(kAnnouncementPeriod, [this] { StartHostingGame(); });
}

void Multiplayer::HostChannel(const RoomMessage& message) {
    if (HostChannelExist(message.channel) || hostOf(message.channel).empty()) return;
    match_.hostedRooms.push_back(message.channel);
    debugMessage(runtime_.console, "A) Host Channel Added", message.channel);
}

void Multiplayer::RemoveHostedChannel(const RoomMessage& message) {
    // The entry is overwritten, not erased, so the list stays non-empty and JoinRoom does not
    // treat the lobby as one where nothing was announced.
    if (!match_.hostingGame) std::ranges::replace(match_.hostedRooms, message.channel, kTaken);
}

bool Multiplayer::HostChannelExist(const std::string& room) const {
    return std::ranges::count(match_.hostedRooms, room) > 0;
}

std::vector<std::string> Multiplayer::GetHostedChannels() const {
    std::vector<std::string> open;
    std::ranges::copy_if(match_.hostedRooms, std::back_inserter(open), isOpen);
    return open;
}

void Multiplayer::JoinRoom() {
    // A retry that is already pending runs all the same: only the newest is held, to be cancelled when a room is found.
    if (match_.hostedRooms.empty()) {
        match_.joinRetryPWDControl = scope_.after(joinRetry_Timer, [this] { JoinRoom(); });
        ++match_.numberOfJoinRetry;
        return;
    }
    const auto entry = std::ranges::find_if(match_.hostedRooms, isOpen);
    if (entry == match_.hostedRooms.end()) return;
    if (match_.numberOfJoinRetry > 0) match_.joinRetryPWDControl.cancel();
    const std::string& room = match_.channelToJoin = std::exchange(*entry, kTaken);

    // The claim goes out after 100 ms, well before the calls at 2 seconds, so other guests can
    // strike the room off first.
    publishAfter(kClaimDelay, GetLobbyRoom(), {uuid_, RoomAction::removeHostedChannel, room});
    // A host enters its own room only when a guest calls it in.
    for (const std::string& player : {uuid_, hostOf(room)}) {
        publishAfter(kJoinDelay, GetLobbyRoom(), {player, RoomAction::joinChannel, room});
    }
}

// The room.

void Multiplayer::JoinChannel(const RoomMessage& message) {
    // The calls go through the lobby, where everyone hears them; only the player named acts.
    if (message.uuid != uuid_) return;
    const std::string& room = message.channel;
    Subscribe(room);
    // The delay of one second gives the subscription time to connect, since the player must hear
    // its own announcement too.
    publishAfter(kValidationDelay, room, {uuid_, RoomAction::validateNumberOfPlayersInRoom, room});
}

void Multiplayer::ValidateNumberOfPlayersInRoom(const RoomMessage& message) {
    if (HasThisUserInTheRoom(message.uuid)) return;
    match_.userValidateListInRoom.insert(message.uuid);
    // Each new uuid starts its own timer of 4 seconds; a repeated one starts none.
    performAfter(kDecisionDelay, [this] { RemoveExtraUsers(); });
}

void Multiplayer::RemoveExtraUsers() {
    // Deciding again for a latecomer would send the guests away, and cancel the host's exchange of properties.
    if (match_.canStartTheGame) return;
    if (match_.hostingGame) {
        ManageExtraUsers_HostOwnerUser();
    } else if (std::ssize(match_.userValidateListInRoom) >= numberOfPlayers_) {
        ManageExtraUsers_GuestUsers();
    } else if (match_.tryFilterUserCounter < kMostDecisionRetries) {
        // Shared by the timers of all uuids heard, so it limits the retries of the whole search.
        ++match_.tryFilterUserCounter;
        performAfter(kDecisionRetryDelay, [this] { RemoveExtraUsers(); });
    } else {
        ManageExtraUsers_Error_GoToLobbyroom();
    }
}

void Multiplayer::ManageExtraUsers_HostOwnerUser() {
    if (hostOf(match_.hostingRoom) == uuid_) formRoom(GetMyPrivateNameRoom(), {uuid_});
}

// Every guest holds the same list, so all give the places to the same players: those whose uuids sort first.
void Multiplayer::ManageExtraUsers_GuestUsers() {
    const std::string host = hostOf(match_.channelToJoin);
    if (match_.userValidateListInRoom.erase(host) == 0) return ManageExtraUsers_Error_GoToLobbyroom();
    Uuids members{host};
    // With three places, host h and guests a, b and c, the members become h, a, b, and c goes back
    // to the lobby.
    for (const std::string& guest : match_.userValidateListInRoom) {
        if (std::ssize(members) < numberOfPlayers_) members.push_back(guest);
    }
    // Skips the host in front: the local player counts only as a guest here.
    if (std::find(members.begin() + 1, members.end(), uuid_) == members.end()) {
        return ManageExtraUsers_Error_GoToLobbyroom();
    }
    formRoom(match_.channelToJoin, std::move(members));
}

void Multiplayer::ManageExtraUsers_Error_GoToLobbyroom() {
    const RoomMessage leaving{uuid_, RoomAction::returnToLobbyroom, match_.channelToJoin};
    // Nothing is reset yet: the player hears its own message in the room, and ReturnToLobbyroom
    // does the rest.
    performAfter(kLeaveDelay, [this, text = leaving.encode()] { Publish(match_.channelToJoin, text); });
}

void Multiplayer::formRoom(const std::string& room, Uuids members) {
    match_.canStartTheGame = true;
    record_.channel_Game = room;
    record_.channel_User = members;
    match_.usersToJoinInHostedChannel = std::move(members);
    save_();
    Unsubscribe(GetLobbyRoom());
    // Stops the host's announcements and any decision still pending.
    KillAllPerformDelays();
}

void Multiplayer::ReturnToLobbyroom(const RoomMessage& message) {
    if (message.uuid != uuid_) return;
    // Must come before the new timer below, which it would otherwise cancel. The channel is then
    // read from the message, as match_ has forgotten it.
    Reset();
    forgetOtherPlayers();
    Unsubscribe(message.channel);
    EnterInLobbyroom();
    performAfter(kRejoinDelay, [this] { JoinRoom(); });
}

}  // namespace online
