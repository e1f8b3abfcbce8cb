/*
 * Records calls to Appodeal, Firebase and Flurry and queues the answers that the first and last of
 * them give. Appodeal reuses the shared ad steps and adds the events that follow a showing;
 * Firebase answers nothing.
 */
#include "host/vendors/retired.hpp"

namespace host {
namespace {

std::string listed(const engine::CustomData& parameters) {
    std::string text;
    // Each pair brings its own leading space, so the result can follow a name directly: two pairs
    // give " a=1 b=2", and no parameters add nothing.
    for (const auto& [key, value] : parameters) text += fmt::format(" {}={}", key, value);
    return text;
}

}  // namespace

void AppodealStandIn::init(engine::AdListener listener, const engine::AppodealSettings& settings) {
    record("init {} {} {}", settings.appKey, settings.testMode, settings.childDirectedTreatment);
    connect("appodeal", std::move(listener));
}

void AppodealStandIn::show(std::string_view placement, std::string_view yAlign) {
    // The separator appears only with an alignment, so an empty one leaves no trailing space:
    // "show banner bottom", but "show interstitial".
    record("show {}{}{}", placement, yAlign.empty() ? "" : " ", yAlign);
    // A banner stops at "displayed", as it stays on the screen. An interstitial goes on to
    // "closed", and other placements send "playbackBegan" before that.
    if (!display("appodeal", placement, canShow(placement)) || placement == "banner") return;
    const std::string type(placement);
    if (placement != "interstitial") send({.phase = "playbackBegan", .type = type});
    send({.phase = "closed", .type = type, .finished = watchesToEnd});
}

void FirebaseStandIn::setCurrentScreen(std::string_view name, std::optional<std::string_view> screenClass) {
    record("setCurrentScreen {} {}", name, screenClass.value_or("(no class)"));
}

void FirebaseStandIn::logEvent(std::string_view name, const engine::CustomData& parameters) {
    record("logEvent {}{}", name, listed(parameters));
}

void FlurryStandIn::init(std::function<void(const engine::FlurryEvent&)> listener,
                         const engine::FlurrySettings& settings) {
    record("init {} {} {}", settings.apiKey, settings.crashReportingEnabled, settings.logLevel);
    listener_ = std::move(listener);
    // The listener must be stored first, as `answer` takes its copy of it now.
    answer(listener_, engine::FlurryEvent{"init", "flurry"});
}

void FlurryStandIn::logEvent(std::string_view name, const engine::CustomData& parameters) {
    record("logEvent {}{}", name, listed(parameters));
    answer(listener_, engine::FlurryEvent{"recorded", "flurry"});
}

}  // namespace host
