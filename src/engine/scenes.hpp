#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/effects.hpp"
#include "engine/group.hpp"

namespace engine {

struct SceneChange {
    Effect effect = Effect::fade;
    Millis time = 0ms;  ///< 0 shows the scene at once.
    std::string parameter;
};

/// One screen of the app. Every entry makes a new object: its constructor runs, then `create`.
/// Its view, and all that it started as a `Scope`, end when it is removed.
class Scene : public Scope {
public:
    virtual ~Scene() = default;

    const std::string& name() const { return name_; }
    const std::string& parameter() const { return parameter_; }
    Group& view() const { return *view_; }

protected:
    explicit Scene(Runtime& runtime);

    /// Builds the screen. It may already go on to another scene.
    virtual void create() = 0;
    /// The scene's effect has ended and it takes touches.
    virtual void show() {}
    /// The scene is being removed; its objects are still there.
    virtual void destroy() {}

private:
    friend class Scenes;

    std::string name_;
    std::string parameter_;
    Handle<Group> view_;
};

/// Knows the scenes by name, and shows one at a time, under everything else on the stage.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit Scenes(Runtime& runtime) : runtime_(runtime) {}

    void add(std::string name, Factory factory);
    bool knows(std::string_view name) const { return factories_.contains(name); }
    std::vector<std::string> names() const;

    /// Removes the current scene, then makes the named one. An unknown name gives a console line and no change.
    /// The caller's memory lasts to the end of the frame, so a scene may call this from anywhere but its constructor.
    void goTo(std::string_view name, const SceneChange& change = {});
    void removeCurrent();

    Scene* current() const { return current_.get(); }
    /// Empty between scenes.
    const std::string& currentName() const { return currentName_; }
    /// A scene's effect is running, and touches are held back.
    bool changing() const { return effectLeft_ > 0; }
    /// How many scenes have been entered so far.
    std::size_t visits() const { return visits_; }

private:
    friend class Runtime;
    friend class Scene;

    void advanceEffect();
    void pose();

    Runtime& runtime_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::unique_ptr<Scene> current_;
    std::vector<std::unique_ptr<Scene>> removed_;
    std::string currentName_;
    SceneChange change_;
    Frames effectLeft_ = 0;
    std::size_t visits_ = 0;
};

}  // namespace engine
