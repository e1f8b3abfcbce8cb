#include "engine/input.hpp"

#include <algorithm>
#include <ranges>

#include "engine/runtime.hpp"

namespace engine {
namespace {

bool isShown(const Object& object) {
    return object.visible && object.alpha > 0 && !object.removed();
}

bool isShownWithItsGroups(const Object& object) {
    return isShown(object) && (!object.parent() || isShownWithItsGroups(*object.parent()));
}

}  // namespace

void Input::touch(TouchPhase phase, Vec2 position, int id, int clicks) {
    const bool realFingerDown = fingers_.lower_bound(0) != fingers_.end();
    if (!multitouch && realFingerDown && !fingers_.contains(id)) return;
    deliver(phase, position, id, clicks);
}

void Input::deliver(TouchPhase phase, Vec2 position, int id, int clicks) {
    Finger& finger = fingers_.try_emplace(id, Finger{position}).first->second;
    if (phase == TouchPhase::began) finger = {.start = position, .clicks = clicks};
    finger.position = position;
    const TouchEvent event{phase, position, finger.start, id, runtime_.clock.sinceStart(), finger.clicks};
    if (!event.held()) fingers_.erase(id);

    const bool alertOpen = runtime_.alerts.current() != nullptr;
    if (!alertOpen && runtime_.scenes.changing()) return;

    // Targets are listed first, because a listener may rearrange the display. Removed ones last to the frame's end.
    const std::size_t first = targets_.size();
    const auto visit = runtime_.scenes.visits();
    const auto appWideMark = touches.mark();
    collectTargets(alertOpen ? runtime_.overlay() : runtime_.stage(), position);
    bool claimed = false;
    for (std::size_t i = first; i < targets_.size() && !claimed; ++i) {
        claimed = targets_[i].object->touches_.emitAsOf(targets_[i].mark, event);
    }
    targets_.resize(first);

    // The touch that opens a scene is not that scene's to hear.
    if (!claimed && !alertOpen && visit == runtime_.scenes.visits()) touches.emitAsOf(appWideMark, event);
}

// Says whether the point, in the parent's coordinates, lies on the object. A shape that nobody listens to, itself or
// through a group above it, is not tested: a held key comes here every frame.
bool Input::collectTargets(Object& object, Vec2 point, bool heardAbove) {
    const bool listens = object.touches_.size() > 0;
    const bool mayBeHeard = listens || heardAbove || object.kind() == Kind::group;
    if (!mayBeHeard || !isShown(object)) return false;
    const auto toLocal = object.toParent().inverse();
    if (!toLocal) return false;
    point = toLocal->apply(point);

    bool hit = false;
    if (object.kind() != Kind::group) {
        hit = object.covers(point);
    } else if (const auto& group = static_cast<Group&>(object); !group.clip || group.clip->contains(point)) {
        for (const auto& child : std::views::reverse(group.children())) {
            hit |= collectTargets(*child, point, listens || heardAbove);
        }
    }
    if (hit && listens) targets_.push_back({&object, object.touches_.mark()});
    return hit;
}

bool Input::key(const KeyEvent& event) {
    const auto held = std::ranges::find(heldKeys_, event.keyName, &HeldKey::name);
    if (held != heldKeys_.end()) {
        if (event.phase == KeyPhase::down) return true;
        const HeldKey released = std::move(*held);
        heldKeys_.erase(held);
        lift(released);
        return true;
    }
    if (runtime_.alerts.current()) return alertKeys.emit(event);
    if (event.phase == KeyPhase::down && hotKeyTarget(event.keyName)) {
        heldKeys_.push_back({event.keyName, --lastKeyFinger_});
        hold(heldKeys_.size() - 1);
        return true;
    }
    return keys.emit(event);
}

void Input::releaseAll() {
    heldKeys_.clear();
    while (!fingers_.empty()) {
        const auto [id, finger] = *fingers_.begin();
        deliver(TouchPhase::cancelled, finger.position, id);
    }
}

// The newest object that names a key takes it. One that is removed gives it back to the one before: a scene that has
// already left may go on building itself, and its born-removed pad must not rob the next scene's of its key.
void Input::bindHotKey(std::string keyName, Object& object) {
    auto& bound = hotKeys_[std::move(keyName)];
    std::erase_if(bound, [](const HotKey& hotKey) { return !*hotKey.alive; });
    bound.push_back({&object, object.scope().lifeline()});
}

Object* Input::hotKeyTarget(const std::string& keyName) const {
    const auto bound = hotKeys_.find(keyName);
    if (bound == hotKeys_.end()) return nullptr;
    const std::vector<HotKey>& named = bound->second;
    const auto live = std::find_if(named.rbegin(), named.rend(), [](const HotKey& hotKey) { return *hotKey.alive; });
    if (live == named.rend()) return nullptr;
    return isShownWithItsGroups(*live->object) ? live->object : nullptr;
}

void Input::holdKeys() {
    for (std::size_t i = 0; i < heldKeys_.size(); ++i) hold(i);
}

// The finger comes down as soon as it can be felt, so a key pressed during a scene's fade is not lost.
void Input::hold(std::size_t index) {
    HeldKey& held = heldKeys_[index];
    Object* target = hotKeyTarget(held.name);
    if (!target || runtime_.scenes.changing() || runtime_.alerts.current()) return;
    const bool resting = held.pressedOn.lock().get() == target;
    held.pressedOn = target->weak_from_this();
    deliver(resting ? TouchPhase::moved : TouchPhase::began, target->bounds().centre(), held.fingerId);
}

// Once its object is hidden, the finger must not end as a tap on whatever has taken that place.
void Input::lift(const HeldKey& key) {
    const auto finger = fingers_.extract(key.fingerId);
    const auto target = key.pressedOn.lock();
    if (!finger || !target || target->removed()) return;
    const TouchPhase phase = isShownWithItsGroups(*target) ? TouchPhase::ended : TouchPhase::cancelled;
    deliver(phase, finger.mapped().position, key.fingerId);
}

}  // namespace engine
