/*
 * Starts Flurry with the platform's key and sends it screens and events through a delayed timer.
 * Reports are printed at once by the base class, and then sendLater queues them on scope_, so the
 * console line comes before the service call.
 */
#include "retired/analytics/moduleFlurryAnalytics.hpp"

#include "core/functions/messages.hpp"
#include "core/modulePrintR.hpp"
#include "engine/json.hpp"

namespace retired::flurry {
namespace {

constexpr engine::Millis kSendDelay = 1000ms;

}  // namespace

GAnalytics::GAnalytics(engine::Runtime& owner, std::string_view /*appName*/, std::string_view /*appVersion*/,
                       std::string_view androidKey, std::string_view iosKey, bool debug)
    : DeviceAnalytics(owner, debug) {
    // Off a device Flurry is never started, and sendLater makes the same check, so no event
    // reaches a service without init.
    if (!onDevice()) return;
    const bool ios = runtime.device.info().ios();
    const std::string key(ios ? iosKey : androidKey);
    if (ios) start({.apiKey = key});
    start({.apiKey = key, .crashReportingEnabled = true, .logLevel = debug ? "all" : "default"});
}

void GAnalytics::start(const engine::FlurrySettings& settings) {
    runtime.vendors.flurry.init(scope_.guarded([this](const engine::FlurryEvent& event) { flurryListener(event); }),
                                settings);
}

void GAnalytics::flurryListener(const engine::FlurryEvent& event) const {
    // The listener prints whatever the debug flag says, unlike the reports.
    core::printR(runtime.console, {{"phase", event.phase}, {"provider", event.provider}});
    if (event.phase == "init") core::debugMessage(runtime.console, "Flurry Inicializou: ", event.provider);
}

void GAnalytics::SendScreen(std::string_view name, std::string_view detail) {
    printScreen(name, detail);
    sendLater(name, {{"selection", std::string(detail)}});
}

void GAnalytics::SendEvent(std::string_view category, std::string_view action, std::string_view label) {
    printEvent(category, action, label);
    sendLater(category, {{"location", std::string(action)}, {"selection", std::string(label)}});
}

// The timer fires after the caller has returned, so the closure owns a copy of the name; a
// captured string_view could point to text that is gone by then.
void GAnalytics::sendLater(std::string_view name, engine::CustomData parameters) {
    if (!onDevice()) return;
    scope_.after(kSendDelay, [this, name = std::string(name), parameters = std::move(parameters)] {
        runtime.vendors.flurry.logEvent(name, parameters);
    });
}

}  // namespace retired::flurry
