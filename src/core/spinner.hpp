#pragma once

#include "engine/group.hpp"

namespace core {

/// The busy spinner. The app has one; a screen may take it into its view, and it survives that screen.
class Spinner : public engine::Group {
public:
    explicit Spinner(engine::Runtime& runtime);

    /// Shows it and sets it turning, also after its timer was cancelled from outside.
    void update();
    void cancel();

private:
    void updateSpinner();

    engine::Handle<engine::Image> image_;
    engine::Timer step_;
};

}  // namespace core
