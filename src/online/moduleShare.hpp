#pragma once

#include <string>

#include "engine/runtime.hpp"

namespace online {

/// Offers one message and one link to the platform's share pop-up.
class Share {
public:
    Share(engine::Runtime& runtime, std::string message, std::string url)
        : runtime_(runtime), messageToShare_(std::move(message)), urlToShare_(std::move(url)) {}

    /// A touch listener, which acts as the finger comes down. Off the device it only writes console lines.
    void OpenSharePopUp(const engine::TouchEvent& touch);
    void Destroy();

private:
    void announce(std::string_view platform) const;

    engine::Runtime& runtime_;
    std::string messageToShare_;
    std::string urlToShare_;
};

}  // namespace online
