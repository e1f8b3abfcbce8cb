#pragma once

#include <optional>
#include <string>

#include "engine/group.hpp"

namespace engine {

/// Shows an HTML page, centred on its position, and scrolls it by finger or wheel. It runs no scripts.
class WebView : public Group {
public:
    WebView(Runtime& runtime, Size size);

    /// Fetches the page and shows whatever comes.
    void request(std::string url);
    void showHtml(std::string_view html);

    /// How far down the page the view's top is, in points.
    double scroll() const { return scroll_; }
    void scrollTo(double offset);

private:
    bool drag(const TouchEvent& touch);
    void glide();

    Size size_;
    Handle<Group> page_;
    Handle<Rect> indicator_;
    std::optional<RequestId> request_;
    double pageHeight_ = 0;
    double scroll_ = 0;
    std::optional<double> grip_;  // The height on the page at which a finger holds it.
    double lastScroll_ = 0;
    double speed_ = 0;  // Points a frame.
};

}  // namespace engine
