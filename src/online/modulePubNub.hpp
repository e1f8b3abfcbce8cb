#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "online/messagingClient.hpp"

namespace online {

struct RoomMessage;
enum class RoomAction;

/// Multiplayer's share of a save record.
struct MultiplayerRecord {
    std::string pubnubUUID;
    std::string channel_Game;               ///< The last room that was formed,
    std::vector<std::string> channel_User;  ///< and its members as this device saw them.
};

/// The local player's end of a multiplayer game: rooms that are found through a lobby, and the properties that the
/// members of a room share. A game calls `EnterInLobbyroom`, then `StartHostingGame` or `JoinRoom`, and polls
/// `StartGame`; then it calls `AddPlayerProperties` and polls `GameRoomReady`.
///
/// Every subscriber hears every message of a channel, its own too, and the protocol relies on that.
class Multiplayer {
public:
    using Uuids = std::vector<std::string>;

    /// Throws std::invalid_argument for an app name that is empty or holds a "_", at which room names are cut.
    Multiplayer(engine::Runtime& runtime, MultiplayerRecord& record, engine::Action save, std::string appName,
                MessagingService service);
    ~Multiplayer();

    // Finding a room: modulePubNub.cpp.

    void EnterInLobbyroom() { Subscribe(GetLobbyRoom()); }
    /// Announces the own room until it is formed.
    void StartHostingGame();
    /// Takes the first free room. While none has been announced it tries again by itself.
    void JoinRoom();
    /// The room is formed.
    bool StartGame() const { return match_.canStartTheGame; }
    /// A guest's list is the host and then the guests; a host's is itself alone.
    const Uuids& GetUsersToJoinInTheGame() const { return match_.usersToJoinInHostedChannel; }

    void SetNumberOfPlayes(int players) { numberOfPlayers_ = players; }
    int GetNumberOfPlayes() const { return numberOfPlayers_; }
    const std::string& GetUUID() const { return uuid_; }
    const std::string& GetAppNeme() const { return appName_; }
    std::string GetLobbyRoom() const { return appName_ + "_lobbyroom"; }
    std::string GetMyPrivateNameRoom() const { return appName_ + "_" + uuid_; }
    const std::string& GetChannelToJoin() const { return match_.channelToJoin; }
    const std::string& GetConnectedChannel() const { return connectedChannel_; }
    int GetNumberOfJoinRetry() const { return match_.numberOfJoinRetry; }
    std::vector<std::string> GetHostedChannels() const;
    int GetAvaiableHostedRooms() const { return static_cast<int>(GetHostedChannels().size()); }
    bool HostChannelExist(const std::string& room) const;
    bool HasThisUserInTheRoom(const std::string& uuid) const { return match_.userValidateListInRoom.contains(uuid); }
    bool HasThisUserInTheRoom2(const std::string& uuid) const { return HasThisUserInTheRoom(uuid); }

    /// Decides who is in the room, with one of the three outcomes below.
    void RemoveExtraUsers();
    void ManageExtraUsers_HostOwnerUser();
    void ManageExtraUsers_GuestUsers();
    void ManageExtraUsers_Error_GoToLobbyroom();

    /// Forgets the search for a room. The subscriptions, the properties and the readiness of the room stay.
    void Reset();
    void KillAllPerformDelays();
    /// Leaves every channel and ends every timer, for good.
    void Destroy();

    // The players' properties: playerProperties.cpp. A player's table is a JSON object, to which "ready" and
    // "playerID" are added; anything else throws std::invalid_argument. A setter ignores a player who has none.

    /// Registers the local player's table, and exchanges tables until every player is known and ready.
    void AddPlayerProperties(nlohmann::json properties);
    void AppendUserPropertiesInGame();
    /// Also marks the players as ready, and numbers them once all are there.
    bool AllPlayersReady();
    bool GameRoomReady() const { return gameRoomReady_; }
    void AssignPlayerID();
    /// An error text when nobody has that number.
    std::string GetUuidByPlayerID(int playerID) const;

    bool HasUserProperties(const std::string& uuid) const;
    /// Null when there is no such player or property.
    nlohmann::json GetPlayerProperties(const std::string& uuid, const std::string& key) const;
    // Only the local player's changes reach the others.
    void UpdatePlayerProperties(const std::string& uuid, nlohmann::json properties);
    void SetPlayerPropertie(const std::string& uuid, const std::string& key, nlohmann::json value);
    void SetSyncPlayerProperties(const std::string& uuid, const std::string& key, nlohmann::json value);
    void PublishProperties();
    void PublishMyDetails();

    // Channels and messages.

    /// Makes a new messaging client, which is subscribed to nothing.
    void Connect();
    void Subscribe(const std::string& channel);
    void Unsubscribe(const std::string& channel);
    bool ChannelExist(const std::string& channel) const { return usersConnected_.contains(channel); }
    void Publish(const std::string& channel, const std::string& text);

    /// Hands a message to its handler below, and ignores a text that is no message.
    void ProcessMessages(std::string_view text);
    void HostChannel(const RoomMessage& message);
    void RemoveHostedChannel(const RoomMessage& message);
    void JoinChannel(const RoomMessage& message);
    void ValidateNumberOfPlayersInRoom(const RoomMessage& message);
    void ReturnToLobbyroom(const RoomMessage& message);
    void SyncUsers(const RoomMessage& message);
    void UpdateProperties(const RoomMessage& message);

private:
    /// What `Reset` forgets.
    struct Match {
        std::vector<std::string> hostedRooms;  // In order of announcement; one that is taken reads "FREE".
        bool hostingGame = false;
        std::string hostingRoom;
        std::string channelToJoin;
        engine::Timer joinRetryPWDControl;
        int numberOfJoinRetry = 0;
        std::set<std::string> userValidateListInRoom;
        int tryFilterUserCounter = 0;
        Uuids usersToJoinInHostedChannel;
        bool canStartTheGame = false;
        bool myPropertiesLoaded = false;
    };

    /// A timer that `KillAllPerformDelays` cancels.
    void performAfter(engine::Millis delay, engine::Action action);
    void publishAfter(engine::Millis delay, const std::string& channel, const RoomMessage& message);
    void formRoom(const std::string& room, Uuids members);
    bool setProperty(const std::string& uuid, const std::string& key, nlohmann::json value);
    void forgetOtherPlayers();

    engine::Runtime& runtime_;
    engine::Scope scope_{runtime_};
    MultiplayerRecord& record_;
    engine::Action save_;
    std::string appName_;
    MessagingService service_;
    std::optional<MessagingClient> network_;
    std::string uuid_;
    int numberOfPlayers_ = 2;

    std::string connectedChannel_;
    std::map<std::string, Uuids> usersConnected_;
    std::vector<engine::Timer> perforDelayControl_;
    Match match_;

    std::unique_ptr<nlohmann::json> playerProperties_;  // An object of objects, in ascending order of uuid.
    bool gameRoomReady_ = false;
};

}  // namespace online
