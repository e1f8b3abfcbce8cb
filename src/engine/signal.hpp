#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/roster.hpp"

namespace engine {

/// A function that hears an event. One that returns true claims the event; one that returns nothing never does.
template <class... Args>
class Listener {
public:
    template <std::invocable<const Args&...> F>
    Listener(F function) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const Args&...>>) {
            function_ = [function = std::move(function)](const Args&... args) mutable {
                function(args...);
                return false;
            };
        } else {
            function_ = std::move(function);
        }
    }

    bool operator()(const Args&... args) const { return function_(args...); }

private:
    std::function<bool(const Args&...)> function_;
};

/// Hands an event to its listeners in the order they came, until one claims it.
template <class... Args>
class Signal {
public:
    Subscription connect(Listener<Args...> listener, Lifeline owner = {}) {
        return Subscription(slots_.add({{std::move(owner)}, std::move(listener), connections_++}));
    }

    /// True when a listener claimed the event.
    bool emit(const Args&... args) { return emitAsOf(connections_, args...); }

    /// For a dispatch that spans several signals: only listeners that were there when `mark` was taken hear it.
    std::size_t mark() const { return connections_; }
    bool emitAsOf(std::size_t mark, const Args&... args) {
        return slots_.visit([&](const Slot& slot) { return slot.serial < mark && slot.listener(args...); });
    }

    void clear() {
        slots_.cancelAll();
        sweep();
    }
    /// Frees ended listeners, and with them whatever they captured.
    void sweep() { slots_.sweep(); }
    std::size_t size() const { return slots_.size(); }

private:
    struct Slot : Task {
        Listener<Args...> listener;
        std::size_t serial;
    };

    Roster<Slot> slots_;
    std::size_t connections_ = 0;
};

using Action = std::function<void()>;

}  // namespace engine
