#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/signal.hpp"

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons = {"OK"};
};

/// Alert dialogs, one at a time. While one is open the game runs on, but takes no touch and no key.
class Alerts {
public:
    /// `onAnswer` gets the position of the button pressed, from 1. Pass it through `Scope::guarded`.
    void show(Alert alert, std::function<void(int button)> onAnswer = {});

    /// The open alert, if any.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    /// Presses a button of the open alert. False when there is no such button.
    bool answer(int button);

    /// Tells whoever draws the dialog that `current` is another.
    Signal<> changed;

private:
    struct Waiting {
        Alert alert;
        std::function<void(int)> onAnswer;
    };

    std::deque<Waiting> queue_;
};

}  // namespace engine
