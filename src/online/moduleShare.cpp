/*
 * Picks the share pop-up by platform as a touch begins, after writing the message and link to the
 * console.
 */
#include "online/moduleShare.hpp"

#include "engine/socialVendors.hpp"
#include "engine/vendors.hpp"

namespace online {

void Share::OpenSharePopUp(const engine::TouchEvent& touch) {
    if (touch.phase != engine::TouchPhase::began) return;
    engine::ShareSheet& sheet = runtime_.vendors.shareSheet;
    if (runtime_.device.info().android()) {
        announce("Android");
        // Holds the console by reference and not this object, so the console, rather than the
        // Share, has to outlive the pop-up.
        const auto listener = [&console = runtime_.console](const engine::ShareEvent& event) {
            console.print("name: {}", event.name);
            console.print("type: {}", event.type);
            console.print("action: {}", event.action);
            console.print("limitReached: {}", event.limitReached);
        };
        sheet.showSocial({.service = "social", .message = messageToShare_, .urls = {urlToShare_}}, listener);
    } else if (runtime_.device.info().ios()) {
        announce("iOS");
        sheet.showActivity({{"string", messageToShare_}, {"url", urlToShare_}});
    } else {
        announce("Computador");
    }
}

void Share::Destroy() {
    messageToShare_.clear();
    urlToShare_.clear();
}

void Share::announce(std::string_view platform) const {
    engine::Console& console = runtime_.console;
    // Pads an empty text with equals signs to 48 columns, which draws a rule.
    console.print("{:=<48}", "");
    console.print("== [{} : ABRIU POPUP ===================", platform);
    console.print("{:=<48}", "");
    console.print("Mensagem: {} Url:{}", messageToShare_, urlToShare_);
}

}  // namespace online
