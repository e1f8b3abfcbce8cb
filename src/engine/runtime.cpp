/*
 * Ties the app's services, clock, events, scenes and display together and moves them on one frame
 * at a time. Objects and scenes that are removed during a frame stay in memory until it ends, so
 * code may remove the very object it runs in.
 */
#include "engine/runtime.hpp"

#include <utility>

namespace engine {

Runtime::Runtime(Platform& platform, std::uint64_t seed)
    : graphics(platform.graphics()),
      audio(platform.audio()),
      network(platform.network()),
      device(platform.device()),
      console(platform.console()),
      vendors(platform.vendors()),
      files(platform.folders(), platform.fileSystem()),
      random(seed),
      platform_(platform),
      stage_(std::make_shared<Group>(*this)),
      overlay_(std::make_shared<Group>(*this)) {}

// The scene goes first, so that its `destroy` still finds the stage in place.
void Runtime::shutDown() {
    scenes.removeCurrent();
    overlay_->remove();
    stage_->remove();
    freeRemoved();
}

void Runtime::step() {
    // The clock moves first, because timers and transitions read it. A scene entered later in this
    // frame takes its first effect step in the next one.
    clock.advance();
    scenes.advanceEffect();
    input.holdKeys();
    platform_.deliverCompletions();
    timers.fireDue();
    transitions.advance();
    frames.emit();
    animations.emit();
    freeRemoved();
}

Status Runtime::savePng(const Object& object, std::string_view fileName) {
    return storePng(graphics.renderPng(object, object.bounds(), 1), fileName);
}

Status Runtime::saveScreenPng(std::string_view fileName) {
    return storePng(graphics.renderScreenPng(stage()), fileName);
}

Status Runtime::storePng(const std::optional<std::string>& png, std::string_view fileName) const {
    if (!png) return {std::string(fileName) + ": the picture could not be drawn"};
    return files.write(Folder::documents, fileName, *png);
}

Signal<const void*>& Runtime::named(std::string_view name) {
    const auto found = named_.find(name);
    // Map entries stay put when names are added, so the reference outlasts later calls.
    return found != named_.end() ? found->second : named_[std::string(name)];
}

void Runtime::freeRemoved() {
    // A destructor may remove further objects, so go on until nothing is left.
    while (!scenes.removed_.empty() || !removed_.empty()) {
        // The list is emptied before its scenes are destroyed, so whatever a destructor removes
        // lands in a fresh one.
        std::exchange(scenes.removed_, {}).clear();
        // A listener often holds a handle to its own object; dropping it here breaks that loop.
        for (const auto& object : std::exchange(removed_, {})) object->touches_.sweep();
    }
}

}  // namespace engine
