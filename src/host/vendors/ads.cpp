/*
 * Plays the ad networks' side of the conversation: calls are recorded, and the events they would
 * cause are queued for the start of the next frame. `connect` stores the listener that later
 * events go to, so before it `canServe` is false and even a failure event is dropped. AdMob keeps
 * a set of loaded kinds between `load` and `show`, whereas Unity Ads has no load step and is ready
 * whenever it can serve.
 */
#include "host/vendors/ads.hpp"

namespace host {

void AdStandIn::connect(std::string_view network, engine::AdListener listener) {
    listener_ = std::move(listener);
    send({.phase = "init", .provider = std::string(network)});
}

bool AdStandIn::display(std::string_view network, std::string_view type, bool ready) {
    if (ready) {
        // The journal notes what was shown; a refused show leaves just the failure event.
        journal().note("ad", {{"network", network}, {"action", "show"}, {"type", type}});
        send({.phase = "displayed", .type = std::string(type)});
    } else {
        sendFailure(type);
    }
    return ready;
}

void AdStandIn::sendFailure(std::string_view type) {
    send({.phase = "failed", .type = std::string(type), .isError = true, .response = "no advertisement is ready"});
}

void AdMobStandIn::init(engine::AdListener listener, bool testMode, double videoAdVolume) {
    record("init {} {}", testMode, videoAdVolume);
    connect("adMob", std::move(listener));
}

void AdMobStandIn::load(std::string_view kind, const engine::BannerSettings& settings) {
    record("load {}", kind);
    lastSettings = settings;
    if (!canServe()) return sendFailure(kind);
    // Queued ahead of the "loaded" event, so that `isLoaded` is already true when the listener
    // hears of it. The kind is copied because the view may not last until the next frame.
    later([this, kind = std::string(kind)] { loaded_.insert(kind); });
    send({.phase = "loaded", .type = std::string(kind)});
}

void AdMobStandIn::show(std::string_view kind, std::string_view position) {
    record("show {} {}", kind, position);
    if (!display("adMob", kind, isLoaded(kind))) return;
    if (kind == "banner") {
        bannerShown = true;
    } else {
        // An advertisement other than a banner is used up by one showing and must be loaded again;
        // a banner stays loaded and can be shown again after `hide`.
        loaded_.erase(std::string(kind));
        send({.phase = "closed", .type = std::string(kind)});
    }
}

void AdMobStandIn::hide() {
    record("hide");
    // Clears the flag and tests its old value in one step, so a second `hide` in a row sends no
    // event and leaves no journal note.
    if (!std::exchange(bannerShown, false)) return;
    journal().note("ad", {{"network", "adMob"}, {"action", "hide"}, {"type", "banner"}});
    send({.phase = "hidden", .type = "banner"});
}

void UnityAdsStandIn::init(engine::AdListener listener, std::string_view gameId, bool testMode) {
    record("init {} {}", gameId, testMode);
    connect("unityAds", std::move(listener));
}

void UnityAdsStandIn::show(std::string_view placement) {
    record("show {}", placement);
    // The listener hears "displayed" and then `ending`, both in the same delivery, since the queue
    // keeps its order.
    if (display("unityAds", placement, isLoaded(placement))) send({.phase = ending, .type = std::string(placement)});
}

}  // namespace host
