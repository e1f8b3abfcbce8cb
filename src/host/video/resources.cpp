/*
 * Turns a resource path into a file's path by the first rule that fits: the font table, then the
 * flag folder, then the root. A path that fits one of the first two is not tried under the root
 * afterwards.
 */
#include "host/video/resources.hpp"

#include <array>

#include "engine/files.hpp"
#include "engine/text.hpp"
#include "engine/utf8.hpp"

namespace host {
namespace {

constexpr std::string_view kSystemFonts = "/usr/share/fonts/truetype/roboto/unhinted";
constexpr std::string_view kSystemFlags = "/usr/share/iso-flags-png-320x240";
constexpr std::string_view kFlagFolder = "data/graphic/score/flags/";

struct FontAlias {
    std::string_view name;
    std::string_view file;
};

// Several names may share one file, but each name should stand here once, since the search stops
// at the first match.
constexpr std::array kFontAliases{
    FontAlias{engine::kSystemFont, "RobotoTTF/Roboto-Regular.ttf"},
    FontAlias{engine::kSystemFontBold, "RobotoTTF/Roboto-Bold.ttf"},
    FontAlias{"data/font/arial.ttf", "RobotoTTF/Roboto-Regular.ttf"},
    FontAlias{"data/font/arialbi.ttf", "RobotoTTF/Roboto-BoldItalic.ttf"},
    FontAlias{"data/font/ariblk.ttf", "RobotoTTF/Roboto-Black.ttf"},
    FontAlias{"data/font/CarterOne.ttf", "RobotoTTF/Roboto-BlackItalic.ttf"},
    FontAlias{"data/font/Roboto-Medium.ttf", "RobotoTTF/Roboto-Medium.ttf"},
    FontAlias{"data/font/Yanone-Bold.ttf", "RobotoCondensed-Bold.ttf"},
};

std::optional<std::filesystem::path> within(const std::filesystem::path& folder, std::string_view name) {
    return engine::within(folder, name);
}

}  // namespace

std::optional<std::filesystem::path> locateResource(const std::filesystem::path& root, std::string_view path) {
    // The whole path must match, and case counts.
    if (const auto alias = std::ranges::find(kFontAliases, path, &FontAlias::name); alias != kFontAliases.end()) {
        return within(kSystemFonts, alias->file);
    }
    // The prefix is cut off and the rest put in lower case: `data/graphic/score/flags/DE.png`
    // becomes `de.png` in the system's flag folder.
    if (path.starts_with(kFlagFolder))
        return within(kSystemFlags, engine::utf8::lower(path.substr(kFlagFolder.size())));
    return within(root, path);
}

}  // namespace host
