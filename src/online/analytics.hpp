#pragma once

#include <string>
#include <string_view>

namespace online {

/// Where screen views and events are reported. An event's category is, as a rule, its scene's name.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// `detail` means something to some back-ends only.
    virtual void SendScreen(std::string_view name, std::string_view detail = "") = 0;
    virtual void SendEvent(std::string_view category, std::string_view action, std::string_view label) = 0;
};

/// A flag as an event's label.
constexpr std::string_view flagLabel(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace online
