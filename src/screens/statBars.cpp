/*
 * Draws three labelled bars once, and afterwards changes nothing but their widths. One table
 * drives both the constructor and `show`, so a row's index means the same stat in each.
 */
#include "screens/statBars.hpp"

#include "game/menuScreen.hpp"

namespace screens {
namespace {

struct Stat {
    const char* label;
    // A pointer to a member, so that one loop can read a different list of figures for each row.
    core::Numbered<double> core::CarModel::*figures;
    double fullAt;
};

// `bars_` has a fixed size of three, so a further stat needs a larger array there too.
constexpr std::array<Stat, 3> kStats{{
    {"SPEED", &core::CarModel::category, 7},
    {"ACELL", &core::CarModel::acel, 0.5},
    {"BRAKE", &core::CarModel::brake, 0.5},
}};

constexpr double kFrameGap = 5;
constexpr engine::Gradient kBarFill{game::kRed, engine::Color::hex(0xB5121B)};

}  // namespace

StatBars::StatBars(engine::Runtime& runtime, const std::string& font, const Layout& layout)
    : Group(runtime), full_(layout.full) {
    const double thickness = layout.textSize * 0.6;
    const engine::Size frame{full_ + 2 * kFrameGap, thickness + 2 * kFrameGap};
    const double left = layout.labelWidth;
    for (int row = 0; row < std::ssize(kStats); ++row) {
        // Rows 0, 1 and 2 stand at -48, 0 and 48 when the step is 48.
        const double top = (row - 1) * layout.rowStep;
        core::newText(*this, kStats[row].label, engine::Vec2{0, top}, font, layout.textSize)->anchorx(0);
        addRoundedRect(frame, frame.height / 2, {.x = left + 3, .y = top + 4, .anchorX = 0},
                       engine::kBlack.withAlpha(0.6));
        addRoundedRect(frame, frame.height / 2, {.x = left, .y = top, .anchorX = 0}, engine::kClear)->stroke.width =
            2.5;
        // Anchored at its left end, so a new width moves the right end alone.
        bars_[row] = addRoundedRect({full_, thickness}, thickness / 2, {.x = left + kFrameGap, .y = top, .anchorX = 0});
        bars_[row]->gradient = kBarFill;
    }
}

void StatBars::show(const core::CarModel& model, int version) {
    for (std::size_t row = 0; row < kStats.size(); ++row) {
        // A braking figure of 0.25 against 0.5 fills half: 145 of 290. There is no clamp, so
        // `fullAt` must be no less than the largest figure.
        bars_[row]->size.width = full_ * (model.*kStats[row].figures)[version] / kStats[row].fullAt;
    }
}

}  // namespace screens
