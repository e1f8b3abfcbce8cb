/*
 * Builds the system description that the engine sees for a profile. The phone profiles have fixed
 * platform names, while desktop and simulator ask the running system; language and country are cut
 * out of one locale name that has a fixed shape.
 */
#include "host/profile.hpp"

#include <cstdlib>

#include <sys/utsname.h>

#include "engine/utf8.hpp"

namespace host {
namespace {

std::string platformName(Profile profile) {
    if (profile == Profile::android) return "Android";
    if (profile == Profile::ios) return "iPhone OS";
    utsname system{};
    uname(&system);
    return system.sysname;
}

/// Such as "it_IT". A locale that names no country, like "C", counts as American English.
std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even when its value is unusable:
        // LC_ALL=C with LANG=it_IT.UTF-8 gives "en_US".
        if (!value || !*value) continue;
        // Drops the encoding and the modifier: "it_IT.UTF-8" becomes "it_IT". The view points into
        // the environment's own text.
        const std::string_view name = std::string_view(value).substr(0, std::string_view(value).find_first_of(".@"));
        if (name.size() == 5 && name[2] == '_') return name;
        break;
    }
    return "en_US";
}

}  // namespace

std::string_view nameOf(Profile profile) {
    // Indexed by the enum's value, so the names must keep the order of `Profile`.
    constexpr std::array<std::string_view, kProfiles.size()> kNames{"android", "ios", "desktop", "simulator"};
    return kNames[static_cast<std::size_t>(profile)];
}

engine::SystemInfo systemInfo(Profile profile, std::string appVersion) {
    const std::string name = platformName(profile);
    const std::string_view locale = localeName();
    // The fixed offsets rely on `localeName` giving five characters: "it_IT" splits into "it" and
    // "IT".
    return {.platformName = name,
            .platform = profile == Profile::ios ? "ios" : engine::utf8::lower(name),
            .environment = profile == Profile::simulator ? "simulator" : "device",
            .appVersion = std::move(appVersion),
            .country = std::string(locale.substr(3)),
            .language = std::string(locale.substr(0, 2))};
}

}  // namespace host
