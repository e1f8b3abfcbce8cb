#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/sliders.hpp"

namespace kit {

/// A panel under a title, whose items scroll when its backdrop is dragged. Call `Create`, add the items, and then
/// `UpDateSlider` every frame. Colours run from 0 to 255.
class Windows {
public:
    /// `sliderY` is the save record's member that follows the offset; `reloadRecord` is run once, here.
    Windows(engine::Group& group, double& sliderY, const engine::Action& reloadRecord = {});

    void Create(std::string_view title, engine::Vec2 corner, engine::Size size);
    /// For the texts made afterwards. The size is also the line height and the margin.
    void setFont(std::string path, double size);
    void setAlphaBackGround(double alpha);

    /// Adds lines of text below what the panel already holds.
    void AddTextBox(const std::vector<std::string>& lines);
    /// Adds a "string" centred on `offset` from the panel's corner, or a "rect" or an "image" with the middle of its
    /// left edge there. `value` is the text or the picture's path. Any other kind throws std::invalid_argument.
    void Add(std::string_view kind, std::string_view value, engine::Vec2 offset, engine::Size size = {});

    // These act on the item added last.

    /// Widens every line of a text box but its last to the panel's width.
    void Justification();
    void CenterX();
    void setFillColor(double red, double green, double blue);
    void setAlpha(double alpha);

    // So do these, unless it is a text box. The outline of a string runs round its box.

    void anchorX(double anchor);
    void anchorY(double anchor);
    /// Multiplies the scale.
    void setScale(double factor);
    void Border(double width);
    void BorderColor(double red, double green, double blue);

    /// Centres the lines of all text boxes down the panel, if the content is shorter than it.
    void CenterY();

    /// Hide and show all but the title.
    void Disable() { layer_->visible = false; }
    void Enable();
    void UpDateSlider();
    /// The title stays in the owner's group.
    void Destroy() { layer_.remove(); }

private:
    /// One line of a text box, or the whole of any other item.
    struct Piece {
        engine::Handle<engine::Object> object;
        double restY = 0;
        engine::Handle<engine::Rect> frame;  ///< Carries the outline of a text, which can have none of its own.

        void fitFrame() const;
    };

    struct Item {
        bool textBox = false;
        std::vector<Piece> pieces;
    };

    engine::Handle<engine::Object> make(std::string_view kind, std::string_view value, engine::Vec2 at,
                                        engine::Size size);
    void keep(const engine::Handle<engine::Object>& object);
    void fitScrolling(double margin, double thumbCut);
    double contentBottom() const;
    std::span<Piece> current();
    /// The current item, unless it is a text box or no `T`.
    template <class T>
    T* single();
    /// What carries the current item's outline; nothing for a text box.
    engine::Shape* outlined();
    void drag(const engine::TouchEvent& touch);

    Layer layer_;
    Sliders rollers_;
    double& sliderY_;
    engine::TextStyle font_{.size = 16};
    engine::Box box_{0, 0, 320, 240};
    engine::Handle<engine::Rect> backGround_;
    engine::Handle<engine::Rect> pointer_;

    std::vector<Item> items_;
    double lastPosY_ = 0;
    double maxHeight_ = 0;
};

}  // namespace kit
