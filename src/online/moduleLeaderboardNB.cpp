#include "online/moduleLeaderboardNB.hpp"

#include <fmt/format.h>

#include "core/functions/texts.hpp"
#include "engine/json.hpp"

namespace online {
namespace {

using engine::Json;

constexpr std::string_view scoreHostPath = "/velgrin/leaderboard/";
constexpr std::string_view createUserService = "createUserID.php";
constexpr std::string_view updateNickNameService = "updateNickName.php";
constexpr std::string_view scoreService = "saveScore.php";
constexpr std::string_view getScoreService = "getScore.php";
constexpr std::string_view getScorePageService = "getScorePage.php";

// Anything shorter, such as "[]", cannot hold an entry.
constexpr std::size_t kEmptyPageBytes = 10;

// Written by hand because the service expects the keys in the order given.
std::string asJsonObject(const engine::NamedValues& fields) {
    std::vector<std::string> members;
    members.reserve(fields.size());
    for (const auto& [key, value] : fields) members.push_back(engine::toText(key) + ":" + engine::toText(value));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

// A service may send an id or a time as a number or as a text.
std::optional<std::string> textOrNumber(const Json& value) {
    return value.is_number() ? value.dump() : engine::valueAs<std::string>(value);
}

// A page holds other players' nicknames, and one of those must not pass for the service's own word. The text is a
// part of the body, which may be as long as a reply can be, unless it has to be made anew in `rebuilt`.
std::string_view withoutPage(std::string_view body, Json reply, std::string& rebuilt) {
    if (reply.is_object() && reply.erase("scorePage") > 0) return rebuilt = engine::toText(reply);
    // In a reply that does not decode, such as one cut short, there is no telling where the page ends.
    return reply.is_object() ? body : body.substr(0, body.find("scorePage"));
}

}  // namespace

LeaderboardNB::LeaderboardNB(engine::Runtime& runtime, WebService service, core::Identity& identity,
                             engine::Action save, bool debugFlag)
    : debug(debugFlag), scope_(runtime), service_(std::move(service)), identity_(identity), save_(std::move(save)) {
    ensureIdentity();
    // A database begun anew, emptied or put back from before knows nothing of the stored user, which it would refuse
    // for good; a new one comes the usual way.
    if (!identity_.scoreUserID.empty() && service_.knowsUser &&
        !service_.knowsUser(identity_.gsiUserID, identity_.scoreUserID)) {
        identity_.scoreUserID.clear();
        save_();
    }
    Configure(identity.gsiUserID, identity.scoreUserID);
    hasUserScoreID();
}

void LeaderboardNB::ensureIdentity() {
    if (!identity_.gsiUserID.empty()) return;
    identity_.gsiUserID = scope_.runtime().device.newUuid();
    identity_.gsiUserEmail = identity_.gsiUserFirstName = "null";
    identity_.gsiUserDisplayName = "Anonymous";
    save_();
}

void LeaderboardNB::hasUserScoreID() {
    if (!UserWasCreated()) CreateScoreUser();
}

void LeaderboardNB::Configure(std::string gsiID, std::string userID) {
    gsiID_ = std::move(gsiID);
    userID_ = std::move(userID);
}

void LeaderboardNB::CreateScoreUser() {
    send(createUserService, {{"deviceID", identity_.gsiUserID},
                             {"displayName", identity_.gsiUserDisplayName},
                             {"userEmail", identity_.gsiUserEmail},
                             {"country", scope_.runtime().device.info().country}});
}

void LeaderboardNB::UpdateScoreNickName(const std::string& nickName) {
    status_.nickNameUpdateGameData = nickName;
    send(updateNickNameService, {{"gsiID", gsiID_}, {"userID", userID_}, {"nickName", nickName}});
}

void LeaderboardNB::SaveScore(const std::string& leaderboard, core::Ticks scoreValue, core::CarRef car) {
    engine::NamedValues fields = aboutBoard(leaderboard);
    fields.emplace_back("scoreValue", std::to_string(scoreValue));
    fields.emplace_back("idCar", fmt::format("{}|{}", car.car, car.version));
    send(scoreService, fields);
}

void LeaderboardNB::GetScoreValue(const std::string& leaderboard) {
    send(getScoreService, aboutBoard(leaderboard));
}

void LeaderboardNB::GetScorePage(const std::string& leaderboard) {
    ClearShowScore();
    send(getScorePageService, aboutBoard(leaderboard));
}

bool LeaderboardNB::ScorePageLoaded() const {
    return status_.scorePageContent.size() > kEmptyPageBytes;
}

engine::NamedValues LeaderboardNB::aboutBoard(const std::string& leaderboard) const {
    return {{"leaderboard", leaderboard}, {"gsiID", gsiID_}, {"userID", userID_}};
}

void LeaderboardNB::send(std::string_view endpoint, const engine::NamedValues& fields) {
    scope_.request(
        service_.post(fmt::format("{}{}{}", service_.url, scoreHostPath, endpoint), {{"data", asJsonObject(fields)}}),
        [this](const engine::HttpResponse& reply) { scoreListener(reply); });
}

void LeaderboardNB::scoreListener(const engine::HttpResponse& reply) {
    status_.valorScoreAtualizado = 0;
    if (reply.isError()) {
        scope_.runtime().console.print("Network error: \t{}", reply.error);
        return;
    }
    const Json json = engine::parseJson(reply.body).value_or(Json());
    std::string rebuilt;
    const auto says = [text = withoutPage(reply.body, json, rebuilt)](std::string_view marker) {
        return text.find(marker) != std::string_view::npos;
    };

    if (says("user created")) adoptUser(textOrNumber(engine::member(json, "userID")).value_or(""));
    if (says("Nick Name updated")) confirmNickName();
    if (says("Nick Name Exist")) status_.errorUpdateNickName = true;
    if (const auto value = textOrNumber(engine::member(json, "scoreValue"))) {
        status_.valorScoreAtualizado = core::toNumber(*value).value_or(0);
    }
    if (auto page = engine::memberAs<std::string>(json, "scorePage")) status_.scorePageContent = *std::move(page);
}

void LeaderboardNB::adoptUser(const std::string& userID) {
    if (userID.empty()) return;
    identity_.scoreUserID = userID;
    save_();
    // The reply may come after `Configure`; without this the whole first run would go unrecorded.
    if (userID_.empty()) userID_ = userID;
}

void LeaderboardNB::confirmNickName() {
    if (status_.nickNameUpdateGameData) {
        identity_.gsiUserDisplayName = *status_.nickNameUpdateGameData;
        save_();
    }
    status_ = {.nickNameUpdated = true};
}

void LeaderboardNB::ShowLeaderBoardData() const {
    engine::Console& console = scope_.runtime().console;
    console.print("{:=<48}", "");
    console.print("gsiUserID: {}", identity_.gsiUserID);
    console.print("gsiUserEmail: {}", identity_.gsiUserEmail);
    console.print("gsiUserFirstName: {}", identity_.gsiUserFirstName);
    console.print("gsiUserDisplayName: {}", identity_.gsiUserDisplayName);
    console.print("scoreUserID: {}", identity_.scoreUserID);
    console.print("{:=<48}", "");
}

}  // namespace online
