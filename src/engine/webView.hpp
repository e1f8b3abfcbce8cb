#pragma once

#include <string>

#include "engine/group.hpp"

namespace engine {

/// Shows an HTML page, centred on its position, and scrolls it by finger or wheel. It runs no scripts.
class WebView : public Group {
public:
    WebView(Runtime& runtime, Size size);

    /// Fetches the page and shows whatever comes.
    void request(std::string url);
};

}  // namespace engine
