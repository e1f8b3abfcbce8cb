#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events.hpp"
#include "engine/object.hpp"

namespace engine {

class TextField;

/// Takes fingers and keys from the host and hands them to the game.
class Input {
public:
    explicit Input(Runtime& runtime) : runtime_(runtime) {}

    /// Offers a touch to the objects under it, front to back, and then to `touches`, until one claims it.
    /// A mouse gives its `clicks` as its button goes down, and they hold until it comes up.
    void touch(TouchPhase phase, Vec2 position, int id = 1, int clicks = 0);
    /// A key of the keyboard: a finger when some object names it as its hot key, and otherwise a key event.
    /// True when something took it.
    bool key(const KeyEvent& event);
    /// Lifts every finger and hot key, as when the window loses the keyboard.
    void releaseAll();

    /// Until this is set, a second finger is ignored.
    bool multitouch = false;
    /// The text field that the keyboard writes into.
    Handle<TextField> focus;

    Signal<TouchEvent> touches;
    /// On-screen buttons that act as keys emit here too.
    Signal<KeyEvent> keys;
    /// The keys while an alert is open.
    Signal<KeyEvent> alertKeys;
    /// A mouse wheel turned, by this many points down the page.
    Signal<double> wheel;

private:
    friend class Object;
    friend class Runtime;

    struct Finger {
        Vec2 start;
        Vec2 position;
        int clicks = 0;
    };

    struct Target {
        Object* object;
        std::size_t mark;
    };

    // No weak pointer, which an object cannot give of itself while it is being constructed.
    struct HotKey {
        Object* object;
        Lifeline alive;
    };

    struct HeldKey {
        std::string name;
        int fingerId = 0;
        std::weak_ptr<Object> pressedOn;
    };

    void bindHotKey(std::string keyName, Object& object);
    Object* hotKeyTarget(const std::string& keyName) const;
    void holdKeys();
    void hold(std::size_t index);
    void lift(const HeldKey& key);

    void deliver(TouchPhase phase, Vec2 position, int id, int clicks = 0);
    bool collectTargets(Object& object, Vec2 point, bool heardAbove = false);

    Runtime& runtime_;
    std::map<int, Finger> fingers_;
    std::map<std::string, std::vector<HotKey>> hotKeys_;  // Newest last.
    std::vector<HeldKey> heldKeys_;                       // Oldest first.
    std::vector<Target> targets_;                         // Kept between touches, so that a held key allocates nothing.
    int lastKeyFinger_ = 0;                               // Counts down: real fingers have the ids from 0 up.
};

}  // namespace engine
