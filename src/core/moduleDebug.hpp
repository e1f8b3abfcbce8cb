#pragma once

#include <chrono>

#include "engine/runtime.hpp"

namespace core {

/// The frame rate that one frame of that length stands for, in whole frames a second; never above the game's own.
int frameRateOf(std::chrono::microseconds frameTime);

/// What a developer gets off the device: a performance readout above every scene, and screenshots with the key "s".
class DebugOverlay {
public:
    explicit DebugOverlay(engine::Runtime& runtime) : runtime_(runtime) {}

    engine::Handle<engine::Group> start();

private:
    void update();
    std::string readout(std::chrono::microseconds frameTime) const;
    int countObjects(const engine::Object& object) const;
    void saveScreenshot();

    engine::Runtime& runtime_;
    engine::Scope scope_{runtime_};
    engine::Handle<engine::Group> group_;
    engine::Handle<engine::Rect> bar_;
    engine::Handle<engine::Text> text_;
    int updateCount_ = 0;
    int screenshots_ = 0;
    std::chrono::microseconds previousFrame_{};
};

}  // namespace core
