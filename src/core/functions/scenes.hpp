#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/runtime.hpp"

namespace core {

/// One of the effects, or of all twenty when none is given. It takes one draw even when there is no choice.
engine::Effect EffectRandom(engine::Random& random, std::initializer_list<engine::Effect> effects = {});

void RemoveAllListeners(engine::Object& object);

/// Removes a scene's objects, then cancels every timer and transition of the app, whoever started them.
void ClearSceneMemory(engine::Group& sceneObjects);
void ClearMemoryTimer(const engine::Timer& timer);

using NamedObjects = std::map<std::string, engine::Handle<engine::Object>>;

/// Removes every object but the one named "ribbonTextPosition", and lists them on the console.
void KillScreenObjects(engine::Console& console, NamedObjects& objects);

}  // namespace core
