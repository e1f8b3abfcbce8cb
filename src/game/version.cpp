/*
 * Works out the version text for the platform and decides whether a stored version is older or
 * newer than the app's.
 */
#include "game/version.hpp"

#include "core/functions/texts.hpp"
#include "engine/utf8.hpp"

namespace game {
namespace {

// A piece that is not a number counts as 0, so "1.x.3" gives 1, 0, 3.
std::vector<double> pieces(std::string_view version) {
    std::vector<double> numbers;
    for (const std::string& piece : core::split(version, ".")) numbers.push_back(core::toNumber(piece).value_or(0));
    return numbers;
}

}  // namespace

std::string gameVersionOn(const engine::SystemInfo& system) {
    if (system.android()) return system.appVersion;
    if (!system.ios()) return "";
    // An iOS build is numbered by its year, and goes by that year's last two digits.
    auto parts = core::explode(system.appVersion, ".");
    parts.resize(2, "0");
    // The resize left exactly two parts: "2031.4.1" becomes "31.4", and "2031" becomes "31.0".
    return std::string(engine::utf8::substr(parts[0], 2, 2)) + "." + parts[1];
}

VersionStep compareVersions(std::string_view stored, std::string_view app) {
    if (stored.empty()) return VersionStep::upgrade;
    const auto storedNumber = core::toNumber(stored);
    const auto appNumber = core::toNumber(app);
    if (!storedNumber || !appNumber || stored == app) return VersionStep::same;
    // Vectors compare from the first piece on. Stored 2.0 against 1.5 is a downgrade, as 2 > 1.5
    // and {2, 0} > {1, 5}.
    return *storedNumber > *appNumber && pieces(stored) > pieces(app) ? VersionStep::downgrade : VersionStep::upgrade;
}

}  // namespace game
