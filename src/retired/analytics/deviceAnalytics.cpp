/*
 * Formats screen and event reports for the console. Both printers end in print, the one place
 * where the debug flag is checked, so derived back-ends call them without a check of their own.
 */
#include "retired/analytics/deviceAnalytics.hpp"

#include "core/functions/messages.hpp"

namespace retired {

void DeviceAnalytics::printScreen(std::string_view name, std::string_view detail) const {
    print("Firebase Analytics (Set Current Screen): ", fmt::format("{} - {}", name, detail));
}

void DeviceAnalytics::printEvent(std::string_view category, std::string_view action, std::string_view label) const {
    print(fmt::format("Firebase Analytics : {}", category), fmt::format("Action:{} - Label:{}", action, label));
}

void DeviceAnalytics::print(std::string_view title, std::string_view text) const {
    if (!debug_) return;
    runtime.console.printLine(" ");
    core::debugMessage(runtime.console, title, text);
    runtime.console.printLine(" ");
}

}  // namespace retired
