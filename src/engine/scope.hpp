#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/events.hpp"
#include "engine/network.hpp"
#include "engine/signal.hpp"
#include "engine/timers.hpp"

namespace engine {

class Runtime;

/// The owner of timers, listeners and requests. Whatever is started through a scope ends when the scope does, so
/// its callbacks may capture the scope's owner. A scene is one, every display object has one, and any other class
/// can hold one as a member.
class Scope {
public:
    explicit Scope(Runtime& runtime) : runtime_(runtime) {}
    ~Scope() { end(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Runtime& runtime() const { return runtime_; }

    Timer after(Millis delay, Action action);
    /// Fires at most once a frame, so a period of 1 ms means every frame.
    Timer every(Millis period, Action action, int times = kForever);

    Subscription onFrame(Listener<> listener);
    Subscription onKey(Listener<KeyEvent> listener);
    /// Hears every touch that no display object claimed.
    Subscription onTouch(Listener<TouchEvent> listener);

    /// Hears the app-wide events that are raised under the name `Event::kName`; see `Runtime::raise`.
    template <class Event>
    Subscription on(Listener<Event> listener) {
        return onNamed(Event::kName,
                       [listener](const void* event) { return listener(*static_cast<const Event*>(event)); });
    }

    template <class... Args>
    Subscription listen(Signal<Args...>& signal, std::type_identity_t<Listener<Args...>> listener) {
        return signal.connect(std::move(listener), lifeline());
    }

    /// The request goes on if the scope ends, but its callbacks are no longer called.
    RequestId request(HttpRequest request, HttpCompletion completion);
    /// Puts a successful reply's body into the temporary folder, whole or not at all. Any other outcome is an error.
    RequestId download(HttpRequest request, std::string fileName, HttpCompletion completion);

    /// Wraps a callback for a service that knows nothing of scopes: it falls silent when this one ends.
    template <class Callback>
    auto guarded(Callback callback) {
        return [alive = lifeline(), callback = std::move(callback)](const auto&... args) {
            if (*alive) callback(args...);
        };
    }

    /// Ends all that was started here, at once and for good: what is started later never runs.
    void end();
    bool ended() const { return ended_; }
    Lifeline lifeline();

private:
    Subscription onNamed(std::string_view name, Listener<const void*> listener);

    Runtime& runtime_;
    std::shared_ptr<bool> alive_;  // Made on first use: most display objects never start anything.
    bool ended_ = false;
};

}  // namespace engine
