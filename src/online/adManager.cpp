/*
 * Sends each request to show or hide an ad to one of two sets of virtual hooks, real or fake, by
 * whether the game runs on a device, and gives the derived managers their console output.
 */
#include "online/adManager.hpp"

#include <array>

#include "core/functions/messages.hpp"
#include "core/modulePrintR.hpp"
#include "engine/json.hpp"

namespace online {

std::string_view nameOf(AdKind kind) {
    constexpr std::array kNames{"banner", "interstitial", "rewardedVideo", "video"};
    // The kind's number is the index, so the names must keep the order of AdKind: rewardedVideo is
    // 2 and gets the third name.
    return kNames[static_cast<int>(kind)];
}

void AdManager::Show(AdKind kind, std::string_view position) {
    // A hook that returns false showed nothing, and then shown is not called.
    if (onDevice() ? showOnDevice(kind, position) : showFake(kind, position)) shown(kind);
}

void AdManager::Hide(AdKind kind) {
    onDevice() ? hideOnDevice(kind) : hideFake(kind);
}

void AdManager::debugMessage(std::string_view title, std::string_view text) const {
    core::debugMessage(runtime.console, title, text);
}

void AdManager::dump(const engine::AdEvent& event) const {
    core::printR(runtime.console, {{"phase", event.phase},
                                   {"type", event.type},
                                   {"isError", event.isError},
                                   {"provider", event.provider},
                                   {"response", event.response},
                                   {"data", event.data},
                                   {"finished", event.finished}});
}

}  // namespace online
