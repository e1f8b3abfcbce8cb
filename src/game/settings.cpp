/*
 * Builds the settings from the packaged JSON, patched by an overlay file when one is given. The
 * two are merged first, and the small readers inside load then pick texts out of the result by
 * path. A text that is absent or of another type ends the load with a DataError, so a caller never
 * gets half-filled settings.
 */
#include "game/settings.hpp"

#include <fmt/format.h>

#include "core/functions/files.hpp"
#include "core/recordFields.hpp"

namespace game {
namespace {

using engine::DataError;
using engine::Json;

constexpr std::string_view kDefaults = "data/settings.json";

// The path is split because files are read by name within a folder: for "conf/a.json", "conf"
// stands in as the resources folder and "a.json" is read from it.
Json readOverlay(const engine::Files& files, const std::filesystem::path& path) {
    const engine::Files folder = files.on({.resources = path.parent_path()});
    const auto text = folder.read(engine::Folder::resources, path.filename().string());
    if (!text) throw DataError(path.string(), "the settings file cannot be read");
    auto overlay = engine::parseJson(*text);
    // The check for an object matters to the merge: a patch of another kind would replace the
    // defaults as a whole.
    if (!overlay || !overlay->is_object()) throw DataError(path.string(), "the settings file is not a JSON object");
    return *std::move(overlay);
}

}  // namespace

Settings Settings::load(const engine::Files& files, const std::optional<std::filesystem::path>& overlay) {
    Json json = core::LoadJson(files, kDefaults);
    // A merge patch goes member by member, so {"store": {"web": "x"}} changes that one link and
    // keeps the other two. A null removes the member, and a text removed this way makes the load
    // throw below. Arrays are replaced whole.
    if (overlay) json.merge_patch(readOverlay(files, *overlay));

    // With an overlay the error names that file, even if the defaults are what lacks the text. The
    // path is shown with dots, as in "ads.android.unityGameId".
    const auto text = [&](core::FieldPath path) {
        if (auto value = engine::valueAs<std::string>(core::FieldReader(json).find(path))) return *std::move(value);
        throw DataError(overlay ? overlay->string() : kDefaults,
                        fmt::format("\"{}\" must be a text", fmt::join(path, ".")));
    };
    const auto ads = [&](std::string_view platform) {
        return online::AdIds{text({"ads", platform, "unityGameId"}), text({"ads", platform, "admobAppId"}),
                             text({"ads", platform, "admobAdUnitId"})};
    };
    // The token is stored in pieces that are joined with nothing between them: "ab" and "cd" give
    // "abcd".
    const auto testIdentity = [&] {
        core::Numbered<std::string> tokenPieces;
        core::FieldReader{json}({"testIdentity", "idTokenPieces"}, tokenPieces);
        return engine::Account{.userId = text({"testIdentity", "accountId"}),
                               .givenName = text({"testIdentity", "givenName"}),
                               .displayName = text({"testIdentity", "displayName"}),
                               .email = text({"testIdentity", "email"}),
                               .idToken = fmt::to_string(fmt::join(tokenPieces, "")),
                               .accessToken = text({"testIdentity", "accessToken"})};
    };
    const auto retired = [&] {
        const auto link = [&](std::string_view platform) { return text({"retired", "store", platform}); };
        return RetiredSettings{.appGameName = text({"retired", "appName"}),
                               .bannerKeyForAndroid = text({"retired", "mediationKey"}),
                               .analyticsKeyForAndroid = text({"retired", "analytics", "android"}),
                               .analyticsKeyForIos = text({"retired", "analytics", "ios"}),
                               .store = {link("android"), link("ios"), link("web")}};
    };
    // The members are filled in the order of their declaration, so the first bad text in that
    // order is the one reported. serviceKnowsUser is not named here and stays empty.
    Settings settings{.serviceUrl = text({"serviceUrl"}),
                      .serviceKey = text({"serviceKey"}),
                      .appVersion = text({"appVersion"}),
                      .androidAds = ads("android"),
                      .iosAds = ads("ios"),
                      .analyticsProperty = text({"analytics", "property"}),
                      .analyticsTestProperty = text({"analytics", "testProperty"}),
                      .store = {text({"store", "android"}), text({"store", "ios"}), text({"store", "web"})},
                      .retired = retired(),
                      .signIn = {text({"googleClientId"}), testIdentity()},
                      .publishKey = text({"publishKey"}),
                      .subscribeKey = text({"subscribeKey"}),
                      .shareLinks = {text({"share", "game"}), text({"share", "maker"})}};
    while (settings.serviceUrl.ends_with('/')) settings.serviceUrl.pop_back();
    // Slashes at the end are gone by now, however many there were; an empty URL stays empty.
    return settings;
}

}  // namespace game
