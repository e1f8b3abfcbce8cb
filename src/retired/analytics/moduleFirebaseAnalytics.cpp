/*
 * Sends screens and events to Firebase as soon as they are reported. Each path replaces the spaces
 * in the name, hands the result to the console printer, and calls the service only on a device.
 */
#include "retired/analytics/moduleFirebaseAnalytics.hpp"

#include "core/functions/texts.hpp"

namespace retired::firebase {
namespace {

std::string withoutSpaces(std::string_view name) {
    return core::Replace(name, " ", "_");
}

}  // namespace

GAnalytics::GAnalytics(engine::Runtime& owner, std::string_view /*appName*/, std::string_view /*appVersion*/,
                       std::string_view /*id1*/, std::string_view /*id2*/, bool debug)
    : DeviceAnalytics(owner, debug) {
    if (onDevice()) runtime.vendors.firebase.init();
}

void GAnalytics::SendScreen(std::string_view name, std::string_view detail) {
    setScreen(name, detail.empty() ? "EnterScreen" : detail);
}

void GAnalytics::setScreen(std::string_view name, std::optional<std::string_view> screenClass) {
    const std::string screen = withoutSpaces(name);
    // A missing class prints as an empty text, while Firebase itself receives the nullopt.
    printScreen(screen, screenClass.value_or(""));
    if (onDevice()) runtime.vendors.firebase.setCurrentScreen(screen, screenClass);
}

void GAnalytics::SendEvent(std::string_view category, std::string_view action, std::string_view label) {
    // Only the category is cleaned, as it becomes the event's name: "Level Up" goes out as
    // "Level_Up". Action and label travel unchanged as parameter values.
    const std::string event = withoutSpaces(category);
    printEvent(event, action, label);
    if (!onDevice()) return;
    runtime.vendors.firebase.logEvent(event, {{"content_type", std::string(action)}, {"item_id", std::string(label)}});
}

}  // namespace retired::firebase
