/*
 * Answers the leaderboard endpoints and the sign-in, each with a JSON body. A request passes three
 * gates in order: its path must be known, then its method and API key must be right, and then its
 * form must hold the "data" object that the endpoint functions read through Data. These functions
 * check what they read and leave the storing to ScoreStore. A failed check throws out of the whole
 * call, so no reply is built.
 */
#include "service/scoreRoutes.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "common/boundedJson.hpp"
#include "common/shipped.hpp"

namespace service {
namespace {

using nlohmann::json;

// The refusals further down spell out these limits as numbers, so a change here needs one there.
constexpr std::size_t kMaxIdBytes = 64;
constexpr std::size_t kMaxNicknameBytes = 32;
constexpr std::int64_t kMaxTicks = 999'999'999;
using common::kCarCount;
using common::kVersionCount;

// Compares ASCII ranges itself, as std::isalpha would depend on the locale and must not be given a
// negative char.
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isNicknameCharacter(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == ' ';
}
// Takes an unsigned char because the bytes of UTF-8 text beyond ASCII are negative where char is
// signed, and would then count as less than a space.
bool isControl(unsigned char c) {
    return c < ' ';
}

// The range starts at 1, so "0" is refused like a text that is no number: with a most of 35, "35"
// passes and "36" does not.
std::optional<std::int64_t> numberUpTo(std::int64_t most, std::string_view digits) {
    const auto number = wholeNumber(digits);
    return number && *number >= 1 && *number <= most ? number : std::nullopt;
}

/// The name as it is listed. Spaces around it would let one player pass for another, and a blank row reads as a fault.
std::optional<std::string_view> listedName(std::string_view name) {
    // The length is measured before trimming, so spaces at the ends count towards the 32.
    if (name.size() > kMaxNicknameBytes || !std::ranges::all_of(name, isNicknameCharacter)) return std::nullopt;
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return kAnonymous;
    // For "  Ann B " first is 2 and the last letter is at 6, which gives 5 characters: "Ann B".
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

/// Other players' games make a file name of this. An odd locale costs the player a flag, not the account.
std::string_view listedCountry(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(code, isLetter) ? code : "";
}

const std::string& formField(const Request& request, const std::string& name) {
    const auto field = request.form.find(name);
    require(field != request.form.end(), Status::malformed, "a form field is missing");
    return field->second;
}

/// The JSON object in the form field "data", each member checked as it is read.
class Data {
public:
    // Text that cannot be read becomes a JSON null, which the check for an object then refuses, so
    // both cases end in the same reply.
    explicit Data(const Request& request)
        : client_(request.client), object_(common::readJson(formField(request, "data")).value_or(json())) {
        require(object_.is_object(), Status::malformed, "data is not a JSON object");
    }

    const std::string& client() const { return client_; }

    // The view points into object_, so it must not outlive this Data.
    std::string_view text(const char* key) const {
        const auto member = object_.find(key);
        require(member != object_.end() && member->is_string(), Status::malformed,
                "a member of data is missing or is not a text");
        return member->get_ref<const std::string&>();
    }

    std::string_view id(const char* key) const {
        const std::string_view value = text(key);
        require(!value.empty() && value.size() <= kMaxIdBytes && std::ranges::none_of(value, isControl),
                Status::malformed, "an id is 1 to 64 bytes of printable text");
        return value;
    }

    std::string car() const {
        const std::string_view value = text("idCar");
        const std::size_t bar = value.find('|');
        // For "12|3" the bar is at 2, leaving "12" and "3". Without a bar both calls see the whole
        // text, and "3" would pass as car 3 in version 3; hence the check for npos below.
        const auto number = numberUpTo(kCarCount, value.substr(0, bar));
        const auto version = numberUpTo(kVersionCount, value.substr(bar + 1));
        static_assert(kCarCount == 35 && kVersionCount == 4, "the refusal names the ranges");
        require(bar != std::string_view::npos && number && version, Status::malformed,
                "a car is its number (1 to 35), a bar and its version (1 to 4)");
        return std::to_string(*number) + '|' + std::to_string(*version);
    }

    // Ties the request to a player: the id alone is not enough, the userID has to be the one that
    // the store finds for it.
    UserId user(ScoreStore& store) const {
        const auto user = store.userOf(id("gsiID"), text("userID"));
        require(user.has_value(), Status::forbidden, "userID does not belong to gsiID");
        return *user;
    }

private:
    // Refers to the request's own string, so the request must outlive this object.
    const std::string& client_;
    json object_;
};

// A known device hears "user created" too: it asks again only because the first reply never reached its save file.
json createUser(const Data& data, ScoreStore& store, Growth& growth) {
    const std::string_view device = data.id("deviceID");
    // A name that cannot be listed becomes the anonymous one here, whereas updateNickName refuses
    // it.
    const std::string_view name = listedName(data.text("displayName")).value_or(kAnonymous);
    const std::string_view country = listedCountry(data.text("country"));
    const Registration registration = store.registerDevice(device, name, country, growth, data.client());
    return {{"message", "user created"}, {"userID", registration.userId}};
}

json updateNickName(const Data& data, ScoreStore& store, Growth& /*growth*/) {
    const auto name = listedName(data.text("nickName"));
    require(name.has_value(), Status::malformed, "a nickname is at most 32 letters, digits and spaces");
    // A name that the store turns down is an ordinary reply with its own message, not a refusal.
    return {{"message", store.rename(data.user(store), *name) ? "Nick Name updated" : "Nick Name Exist"}};
}

json saveScore(const Data& data, ScoreStore& store, Growth& growth) {
    const auto ticks = numberUpTo(kMaxTicks, data.text("scoreValue"));
    require(ticks.has_value(), Status::malformed, "a time is 1 to 999999999 ticks");
    const std::string_view board = data.id("leaderboard");
    const UserId user = data.user(store);
    // The car is checked while the arguments are evaluated, before submit starts, so a malformed
    // one stores nothing.
    store.submit(board, user, *ticks, data.car(), growth, data.client());
    return {{"message", "score saved"}};
}

json getScore(const Data& data, ScoreStore& store, Growth& /*growth*/) {
    const auto ticks = store.bestTicks(data.id("leaderboard"), data.user(store));
    // The time goes out as a JSON number, though saveScore takes it as a text.
    return ticks ? json{{"scoreValue", *ticks}} : json{{"message", "no time yet"}};
}

json getScorePage(const Data& data, ScoreStore& store, Growth& /*growth*/) {
    data.user(store);  // Only players may look.
    // Starts as an array so that a board with no entries gives "[]"; a default json would give
    // "null".
    json page = json::array();
    for (const Standing& entry : store.page(data.id("leaderboard"))) {
        page.push_back(
            {{"Nick", entry.nickname}, {"score", entry.ticks}, {"idCar", entry.car}, {"country", entry.country}});
    }
    // The list is sent as a text inside the object, so the receiver has to parse twice: first the
    // reply, then the value of "scorePage".
    return {{"scorePage", page.dump()}};
}

json signIn(const Request& request, const TestIdentity& identity, ScoreStore& store) {
    // Both tokens are compared before either is judged, so the refusal does not tell which of them
    // was wrong.
    const bool knownIdToken = matchesSecret(formField(request, "tokenData"), identity.idToken);
    const bool knownAccessToken = matchesSecret(formField(request, "accessToken"), identity.accessToken);
    require(knownIdToken && knownAccessToken, Status::forbidden, "only the test identity is accepted");
    const Registration registration =
        store.registerAccount(identity.accountId, listedName(identity.displayName).value_or(kAnonymous));
    return {{"message", registration.isNew ? "user created" : "reactive"}, {"userID", registration.userId}};
}

// One signature for all endpoints lets a table hold them, which is why some take a Growth that
// they do not use.
struct Endpoint {
    std::string_view path;
    json (*answer)(const Data&, ScoreStore&, Growth&);
};

// Kept out of the table because signIn reads two plain form fields and needs no "data" object.
constexpr std::string_view kSignInPath = "/mobileTools/webserver/createUser.php";
constexpr std::array kEndpoints{
    Endpoint{"/velgrin/leaderboard/createUserID.php", createUser},
    Endpoint{"/velgrin/leaderboard/updateNickName.php", updateNickName},
    Endpoint{"/velgrin/leaderboard/saveScore.php", saveScore},
    Endpoint{"/velgrin/leaderboard/getScore.php", getScore},
    Endpoint{"/velgrin/leaderboard/getScorePage.php", getScorePage},
};

void admit(const Request& request, std::string_view apiKey) {
    require(request.method == "POST", Status::wrongMethod, "this address takes POST");
    require(matchesSecret(request.apiKey, apiKey), Status::unauthorized, "the API key is missing or wrong");
}

}  // namespace

std::optional<Reply> answerScoreRoute(const Request& request, const Config& config, ScoreStore& store, Growth& growth) {
    if (request.path == kSignInPath) {
        admit(request, config.apiKey);
        return Reply{.body = signIn(request, config.testIdentity, store).dump()};
    }
    const auto* endpoint = std::ranges::find(kEndpoints, request.path, &Endpoint::path);
    if (endpoint == kEndpoints.end()) return std::nullopt;
    admit(request, config.apiKey);
    // The temporary Data lives until the end of this statement, so the views taken from it hold
    // while the endpoint runs.
    return Reply{.body = endpoint->answer(Data(request), store, growth).dump()};
}

}  // namespace service
