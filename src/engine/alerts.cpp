/*
 * Queues alerts and emits changed whenever the front one changes.
 */
#include "engine/alerts.hpp"

namespace engine {

void Alerts::show(Alert alert, std::function<void(int)> onAnswer) {
    queue_.push_back({std::move(alert), std::move(onAnswer)});
    if (queue_.size() == 1) changed.emit();
}

bool Alerts::answer(int button) {
    if (queue_.empty() || button < 1 || button > std::ssize(queue_.front().alert.buttons)) return false;
    // The alert leaves the queue before its callback runs, so the callback can show another.
    const auto onAnswer = std::move(queue_.front().onAnswer);
    queue_.pop_front();
    changed.emit();
    if (onAnswer) onAnswer(button);
    return true;
}

}  // namespace engine
