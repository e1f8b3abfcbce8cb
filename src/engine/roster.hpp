#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Whether an owner is still there. Empty for something that has no owner.
using Lifeline = std::shared_ptr<const bool>;

/// What a listener, a timer and a transition have in common: each runs until it is cancelled or its owner ends.
struct Task {
    Lifeline owner;
    bool cancelled = false;

    bool live() const { return !cancelled && (!owner || *owner); }
};

/// Refers to a task without owning it. Dropping it changes nothing; using it after the task ended does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool active() const { return lock() != nullptr; }
    void cancel() const {
        if (const auto task = lock()) task->cancelled = true;
    }

protected:
    std::shared_ptr<Task> lock() const {
        auto task = task_.lock();
        return task && task->live() ? task : nullptr;
    }

private:
    std::weak_ptr<Task> task_;
};

/// Tasks in the order they were added. It may be changed freely from inside a visit: what is added waits for the
/// next visit, and what ends is not visited again.
template <class T>
class Roster {
public:
    std::shared_ptr<T> add(T task) {
        if (tasks_.size() == tasks_.capacity()) sweep();
        return tasks_.emplace_back(std::make_shared<T>(std::move(task)));
    }

    /// Visits the live tasks until `visitor` answers true, and says whether it did.
    template <class Visitor>
    bool visit(Visitor&& visitor) {
        bool stopped = false;
        ++visits_;
        for (std::size_t i = 0, count = tasks_.size(); i < count && !stopped; ++i) {
            T& task = *tasks_[i];
            stopped = task.live() && visitor(task);
        }
        --visits_;
        sweep();
        return stopped;
    }

    void cancelAll() {
        for (const auto& task : tasks_) task->cancelled = true;
    }

    /// Frees the tasks that have ended, unless one of them may be running.
    void sweep() {
        if (visits_ > 0) return;
        auto kept = tasks_.begin();
        for (auto& task : tasks_) {
            if (task->live()) kept++->swap(task);
        }
        // Freeing a task frees what it captured, whose destructor may use this roster: it must be whole by then.
        while (!tasks_.empty() && !tasks_.back()->live()) {
            const auto ended = std::move(tasks_.back());
            tasks_.pop_back();
        }
    }

    std::size_t size() const {
        return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return task->live(); });
    }

private:
    std::vector<std::shared_ptr<T>> tasks_;
    int visits_ = 0;
};

}  // namespace engine
