/*
 * Keeps one table of player properties, keyed by uuid, in step with the other players of the
 * channel. AddPlayerProperties stores this player's entry and starts a pass that repeats every 400
 * ms, publishing the table until AllPlayersReady finds the room full and everyone ready. Messages
 * from the others are written into that same table by SyncUsers and UpdateProperties, and each
 * pass judges what they left there. Nothing goes out from here before the first pass has set
 * myPropertiesLoaded.
 */
#include <stdexcept>

#include "core/modulePrintR.hpp"
#include "online/modulePubNub.hpp"
#include "online/roomMessage.hpp"

namespace online {
namespace {

using engine::Json;
using engine::member;

constexpr engine::Millis kSyncPeriod = 400ms;
// The text form of a UUID has 32 hexadecimal digits and 4 hyphens.
constexpr std::size_t kUuidLength = 36;

// Null becomes an empty object, so members can be added to it. Anything else that is no object
// throws, and does so before the assignment in the callers touches the old entry.
Json asTable(Json properties) {
    if (properties.is_null()) return Json::object();
    if (!properties.is_object()) throw std::invalid_argument("a player's properties must be a JSON object");
    return properties;
}

bool isWellFormed(const RoomMessage& message) {
    return message.playerData.is_object() && message.uuid.size() == kUuidLength;
}

void reportSyncError(engine::Console& console, const RoomMessage& message) {
    console.print("==== SYNC ERROR : [{}]", message.uuid);
    core::printR(console, message.playerData);
}

}  // namespace

void Multiplayer::AddPlayerProperties(Json properties) {
    (*playerProperties_)[uuid_] = asTable(std::move(properties));
    // The entry must be stored first, as setProperty refuses an unknown uuid. Both members are
    // reset even if the given table brought its own.
    setProperty(uuid_, "ready", false);
    setProperty(uuid_, "playerID", 0);
    AppendUserPropertiesInGame();
}

void Multiplayer::AppendUserPropertiesInGame() {
    // While myPropertiesLoaded is still false, the publishes that this check sets off are dropped.
    // Once it returns true, no further pass is scheduled.
    if (AllPlayersReady()) return;
    match_.myPropertiesLoaded = true;
    PublishMyDetails();
    performAfter(kSyncPeriod, [this] { AppendUserPropertiesInGame(); });
}

// Succeeds only if everyone was ready before this pass began. With two players, a pass that finds
// one of them not ready marks it and returns false, and a later pass that finds both ready returns
// true.
bool Multiplayer::AllPlayersReady() {
    bool allWereReady = true;
    for (const auto& [uuid, properties] : playerProperties_->items()) {
        if (engine::memberAs<bool>(properties, "ready").value_or(false)) continue;
        allWereReady = false;
        // Writes into an entry that exists, so the table gains none while it is being walked.
        SetSyncPlayerProperties(uuid, "ready", true);
    }
    // Too many entries hold the room back just as too few do: 3 in a room for 2 also return false.
    if (std::ssize(*playerProperties_) != numberOfPlayers_) return false;
    AssignPlayerID();
    // The loop has already set this flag; the call is here for its publish, which carries the
    // numbers just assigned.
    SetSyncPlayerProperties(uuid_, "ready", true);
    if (allWereReady) gameRoomReady_ = true;
    return allWereReady;
}

// Counts from 1 in the order in which the table is walked, so 0 marks a player not yet numbered.
// An entry that joins or leaves can shift the numbers at the next full pass.
void Multiplayer::AssignPlayerID() {
    int playerID = 0;
    for (Json& properties : *playerProperties_) properties["playerID"] = ++playerID;
}

// A miss returns a sentence in place of a uuid, so a caller must tell the two apart, for instance
// with HasUserProperties.
std::string Multiplayer::GetUuidByPlayerID(int playerID) const {
    for (const auto& [uuid, properties] : playerProperties_->items()) {
        if (engine::memberAs<int>(properties, "playerID") == playerID) return uuid;
    }
    return "ERRO : Player ID doesn't exist - check the number of users in the room that was set.";
}

bool Multiplayer::HasUserProperties(const std::string& uuid) const {
    return playerProperties_->contains(uuid);
}

Json Multiplayer::GetPlayerProperties(const std::string& uuid, const std::string& key) const {
    return member(member(*playerProperties_, uuid), key);
}

// The table is replaced whole: ready and playerID are gone unless the new one brings them.
void Multiplayer::UpdatePlayerProperties(const std::string& uuid, Json properties) {
    if (!HasUserProperties(uuid)) return;
    (*playerProperties_)[uuid] = asTable(std::move(properties));
    PublishProperties();
}

void Multiplayer::SetPlayerPropertie(const std::string& uuid, const std::string& key, Json value) {
    if (setProperty(uuid, key, std::move(value))) PublishProperties();
}

void Multiplayer::SetSyncPlayerProperties(const std::string& uuid, const std::string& key, Json value) {
    if (setProperty(uuid, key, std::move(value))) PublishMyDetails();
}

// Those of a room that was left would keep the count of the next one from ever matching its size, so a guest that
// is sent back to the lobby keeps its own alone.
void Multiplayer::forgetOtherPlayers() {
    // Copied before the clear, which destroys the entry.
    Json own = member(*playerProperties_, uuid_);
    playerProperties_->clear();
    if (own.is_object()) (*playerProperties_)[uuid_] = std::move(own);
}

// Without this check the subscript would create an entry for a stranger, and the count in
// AllPlayersReady would be off.
bool Multiplayer::setProperty(const std::string& uuid, const std::string& key, Json value) {
    if (!HasUserProperties(uuid)) return false;
    (*playerProperties_)[uuid][key] = std::move(value);
    return true;
}

void Multiplayer::PublishMyDetails() {
    if (!match_.myPropertiesLoaded) return;
    const RoomMessage message{uuid_, RoomAction::syncUsers, connectedChannel_, *playerProperties_};
    Publish(connectedChannel_, message.encode());
}

void Multiplayer::PublishProperties() {
    if (!match_.myPropertiesLoaded) return;
    // Carries this player's table bare, whereas syncUsers sends tables keyed by uuid.
    // UpdateProperties relies on that when it stores the data directly under the sender's uuid.
    const RoomMessage message{uuid_, RoomAction::updateProperties, connectedChannel_,
                              member(*playerProperties_, uuid_)};
    engine::Console& console = runtime_.console;
    console.print("{:=<85}", "");
    console.printLine("===================== vou enviar a mensagem de propriedades =========================");
    console.print("{:=<85}", "");
    console.print("--->[{}]|[{}", connectedChannel_, engine::toText(message.playerData));
    core::printR(console, message.toJson());
    Publish(connectedChannel_, message.encode());
}

// A player speaks for itself alone, so its copies of the others' tables are passed over.
void Multiplayer::SyncUsers(const RoomMessage& message) {
    const Json& own = member(message.playerData, message.uuid);
    if (!isWellFormed(message) || !(own.is_object() || own.is_null())) {
        reportSyncError(runtime_.console, message);
    } else if (own.is_null()) {
        // A sender that lists no table for itself is taken out, which lowers the count that
        // AllPlayersReady compares.
        playerProperties_->erase(message.uuid);
    } else {
        (*playerProperties_)[message.uuid] = own;
    }
}

// An update is taken whole from whoever sends it, whatever its uuid. Only a table that is no object is refused: the
// next pass would read its members, and stop the game.
void Multiplayer::UpdateProperties(const RoomMessage& message) {
    engine::Console& console = runtime_.console;
    if (!message.playerData.is_object()) return reportSyncError(console, message);
    console.print("=== 1) Properties player Antes : {}", message.uuid);
    core::printR(console, member(*playerProperties_, message.uuid));
    (*playerProperties_)[message.uuid] = message.playerData;
    console.print("=== 2) Properties player Depois : {}", message.uuid);
    core::printR(console, message.playerData);
}

}  // namespace online
