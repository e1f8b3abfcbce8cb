#pragma once

#include "engine/group.hpp"
#include "retired/race/tuning.hpp"

namespace retired {

/// A row of bars from green to red, one lit for each unit of revs.
class RevBar : public engine::Group {
public:
    explicit RevBar(engine::Runtime& runtime) : Group(runtime) {
        for (int i = 0; i < kRevBars; ++i) {
            const double heat = static_cast<double>(i) / kRevBars;
            addRect(kBar, {.x = 72 + kBar.width * i, .y = 45}, {heat, 1 - heat, 0});
        }
    }

    void show(double revs) {
        int number = 0;
        for (const auto& bar : children()) bar->visible = ++number <= revs;
    }

private:
    static constexpr engine::Size kBar{9, 80};
};

}  // namespace retired
