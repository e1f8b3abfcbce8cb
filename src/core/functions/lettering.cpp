/*
 * Lays out text in two ways: cut into lines for a box, or letter by letter round a circle. TextBox
 * only measures and draws nothing, while TextOval adds a group to the given one for each
 * character. The list that TextOval returns is what RemoveTextOval needs to take the letters away
 * again.
 */
#include "core/functions/lettering.hpp"

#include "core/functions/texts.hpp"
#include "engine/runtime.hpp"
#include "engine/utf8.hpp"

namespace core {
namespace {

constexpr double kDegreesPerRadian = 57.32484076;

// Puts three copies of the letter in a group of their own, white and black ones shifted by 1 in
// opposite directions and a plain one, so that they move and turn as one.
engine::Handle<engine::Group> addEmbossed(engine::Group& group, std::string_view letter, double size) {
    auto embossed = group.addGroup();
    embossed->addText(letter, {.size = size, .color = engine::kWhite}, {.x = 1, .y = 1});
    embossed->addText(letter, {.size = size, .color = engine::kBlack}, {.x = -1, .y = -1});
    embossed->addText(letter, {.size = size});
    return embossed;
}

}  // namespace

TextLines TextBox(engine::Runtime& runtime, std::string_view text, engine::Vec2 at, double width,
                  const std::string& font, double size) {
    std::vector<std::string> lines;
    for (const std::string& word : explode(text, " ")) {
        // With a width of 200 and a size of 20, a line may measure up to 190. A single word wider
        // than that is not cut but gets a line to itself.
        if (!lines.empty() && runtime.graphics.textWidth(font, size, lines.back() + " " + word) <= width - size / 2) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    const double height = size * static_cast<double>(lines.size());
    return {std::move(lines), std::string(text), at.x, at.y, width, height, size, font};
}

std::vector<OvalLetter> TextOval(engine::Group& group, std::string_view text, const Oval& oval) {
    const auto characters = engine::utf8::characters(text);
    const double step = oval.reverse ? -oval.step : oval.step;
    // Steps back half the span so that the text is centred on startAngle: 5 characters at a step
    // of 10 round 270 run from 250 to 290.
    double angle = oval.startAngle - step * (static_cast<double>(characters.size()) - 1) / 2;

    std::vector<OvalLetter> letters;
    for (const std::string& character : characters) {
        // Brings the angle into one turn, so -30 becomes 330.
        angle -= 360 * std::floor(angle / 360);
        const double radians = angle / kDegreesPerRadian;
        auto letter = addEmbossed(group, character, oval.size);
        letter->moveTo(oval.centre + engine::Vec2{std::cos(radians), std::sin(radians)} * oval.radius);
        // Letters point their tops outward, or inward when reversed. Either way they stand upright
        // in the middle of their arc: 270 + 90 at the top and 90 + 270 at the bottom both make
        // 360.
        letter->rotation = angle + (oval.reverse ? 270 : 90);
        letters.push_back({letter, letter->x, letter->y});
        angle += step;
    }
    return letters;
}

void RemoveTextOval(const std::vector<OvalLetter>& letters) {
    for (const OvalLetter& letter : letters) letter.object.remove();
}

}  // namespace core
