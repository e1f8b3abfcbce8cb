#pragma once

#include "core/numbered.hpp"
#include "game/button.hpp"

namespace game {

/// The numbers of a carousel: pages one screen apart, and an offset that eases towards the chosen one.
class PageSlide {
public:
    static constexpr int kPageWidth = 640;

    /// Starts at rest on the page at or before the stored offset. There may be no pages at all.
    PageSlide(int pages, int storedOffset);

    int pages() const { return pages_; }
    /// From 1. It changes when the page is turned, before the slide.
    int page() const { return destiny_ / kPageWidth + 1; }
    int x() const { return x_; }
    int destiny() const { return destiny_; }
    bool atRest() const { return step() == 0; }

    void turn(int byPages);
    void advance() { x_ -= step(); }

private:
    int step() const;

    int pages_;
    int limit_;
    int destiny_;
    int x_;
};

/// One picture to a page, between a left and a right arrow. Its y is the middle of the row.
class Carousel : public engine::Group {
public:
    struct Style {
        double itemScale = 1;
        double shadowAlpha = 0.5;  ///< 0 draws no shadows.
        bool arrowsHideAtEnds = true;
        std::string stand;  ///< A picture that every item stands on, if any.
    };

    Carousel(engine::Runtime& runtime, const core::Numbered<std::string>& pictures, int storedOffset, Style style);

    const PageSlide& slide() const { return slide_; }
    int page() const { return slide_.page(); }
    bool atRest() const { return slide_.atRest(); }

    engine::Image& item(int page) const { return *pages_[page].item; }
    /// Puts another picture on a page.
    void setPicture(int page, const std::string& picture);
    Button& leftArrow() const { return *left_; }
    Button& rightArrow() const { return *right_; }
    Button& arrowTowards(int otherPage) const { return otherPage < page() ? *left_ : *right_; }
    /// In the coordinates of the group that holds the carousel.
    engine::Vec2 arrowPlace(const Button& arrow) const { return position() + arrow.position(); }

    /// An arrow was tapped, and the page has been turned if it could be.
    engine::WidgetSignal<> turned{*this};
    /// The current page's picture was tapped, at rest.
    engine::WidgetSignal<int> itemTapped{*this};

private:
    struct Page {
        engine::Handle<engine::Group> group;
        engine::Handle<engine::Image> item;
    };

    engine::Handle<Button> addArrow(std::string_view picture, double at, int direction);
    void update();

    Style style_;
    PageSlide slide_;
    engine::Handle<engine::Group> strip_;
    core::Numbered<Page> pages_;
    engine::Handle<Button> left_;
    engine::Handle<Button> right_;
};

}  // namespace game
