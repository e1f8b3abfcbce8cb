/*
 * Enters and leaves scenes and runs the effect between them. A scene that is left moves to
 * `removed_`, which the runtime empties at the end of the frame.
 */
#include "engine/scenes.hpp"

#include "engine/runtime.hpp"

namespace engine {

Scene::Scene(Runtime& runtime)
    : Scope(runtime),
      name_(runtime.scenes.currentName_),
      parameter_(runtime.scenes.change_.parameter),
      view_(runtime.stage().addGroup()) {
    view_->toBack();
}

void Scenes::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

void Scenes::goTo(std::string_view name, const SceneChange& change) {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        runtime_.console.print("There is no scene named \"{}\"", name);
        return;
    }
    removeCurrent();

    const std::size_t visit = ++visits_;
    // Name and change are set before the factory runs, because the constructor of `Scene` copies
    // them. The name comes from the map, since `name` may view `currentName_`, just cleared.
    currentName_ = factory->first;
    change_ = change;
    current_ = factory->second();
    effectLeft_ = change.time > 0ms ? framesFor(change.time) : 0;
    current_->create();
    // If `create` went on to another scene, that call has already posed it.
    if (visit == visits_ && current_) pose();
}

void Scenes::removeCurrent() {
    // A scene's `destroy` may itself enter another, which has to go too.
    while (current_) {
        // Moved out first, so that a `goTo` inside `destroy` does not remove this scene twice.
        Scene& scene = *removed_.emplace_back(std::move(current_));
        effectLeft_ = 0;
        scene.destroy();
        scene.end();
        scene.view().remove();
    }
    currentName_.clear();
}

void Scenes::advanceEffect() {
    if (!changing()) return;
    --effectLeft_;
    pose();
}

void Scenes::pose() {
    // With 15 of 30 frames left the progress is 0.5; at 0 left it is 1 and `show` follows.
    const double left = static_cast<double>(effectLeft_) / static_cast<double>(framesFor(change_.time));
    poseForEffect(current_->view(), change_.effect, 1 - left);
    if (!changing()) current_->show();
}

}  // namespace engine
