/*
 * Helpers for changing scenes: a random effect, and the removal of objects, listeners, timers and
 * transitions.
 */
#include "core/functions/scenes.hpp"

namespace core {

engine::Effect EffectRandom(engine::Random& random, std::initializer_list<engine::Effect> effects) {
    if (effects.size() > 0) return random.pick(effects);
    // Relies on the effects being numbered from 1 to kEffectCount without gaps.
    return static_cast<engine::Effect>(random.between(1, engine::kEffectCount));
}

void RemoveAllListeners(engine::Object& object) {
    object.removeListeners();
}

void ClearSceneMemory(engine::Group& sceneObjects) {
    sceneObjects.removeChildren();
    sceneObjects.runtime().timers.cancelAll();
    sceneObjects.runtime().transitions.cancelAll();
}

void ClearMemoryTimer(const engine::Timer& timer) {
    timer.cancel();
}

void KillScreenObjects(engine::Console& console, NamedObjects& objects) {
    // Returning true drops the entry from the map. An empty handle is dropped before its object is
    // used, and the entry that is kept stays both in the map and on the screen.
    std::erase_if(objects, [&](const auto& entry) {
        const auto& [name, object] = entry;
        console.print("Kill Object [{}]", name);
        if (!object) return true;
        console.print("   Type : {}", nameOf(object->kind()));
        if (name == "ribbonTextPosition") return false;
        object.remove();
        return true;
    });
}

}  // namespace core
