#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/alerts.hpp"
#include "engine/group.hpp"
#include "engine/input.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/scenes.hpp"

namespace engine {

/// One running app: its clock, display, events and scenes, on a platform. Several can run side by side.
class Runtime {
public:
    Runtime(Platform& platform, std::uint64_t seed);
    ~Runtime() { shutDown(); }
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame of 1/60 s: held keys, network completions, timers, transitions, frame listeners.
    /// The host feeds `input` before it and draws after it.
    void step();

    /// Removes and frees the scene and the whole display, for good. Call it before destroying what they refer to.
    void shutDown();

    /// The root of the display.
    Group& stage() const { return *stage_; }
    /// Above the stage: the host's own dialogs.
    Group& overlay() const { return *overlay_; }

    /// Hands a custom event to those that listen with `Scope::on<Event>`. True when one claimed it.
    template <class Event>
    bool raise(const Event& event) {
        return named(Event::kName).emit(&event);
    }

    /// Save what an object shows within its bounds, or the whole screen, as a PNG file in the documents folder.
    Status savePng(const Object& object, std::string_view fileName);
    Status saveScreenPng(std::string_view fileName);

    /// Asks the host to end the app after this frame.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    Graphics& graphics;
    Audio& audio;
    Network& network;
    Device& device;
    Console& console;
    Vendors& vendors;
    const Files files;

    Clock clock;
    Random random;
    Timers timers{clock};
    Transitions transitions{clock};
    /// The frame listeners; see `Scope::onFrame`.
    Signal<> frames;
    /// Sprites and emitters move on here, after the frame listeners.
    Signal<> animations;
    Input input{*this};
    Alerts alerts;
    Scenes scenes{*this};

private:
    friend class Object;
    friend class Scope;

    Signal<const void*>& named(std::string_view name);
    void bury(std::shared_ptr<Object> object) { removed_.push_back(std::move(object)); }
    void freeRemoved();
    Status storePng(const std::optional<std::string>& png, std::string_view fileName) const;

    Platform& platform_;
    std::map<std::string, Signal<const void*>, std::less<>> named_;
    std::vector<std::shared_ptr<Object>> removed_;
    std::shared_ptr<Group> stage_;
    std::shared_ptr<Group> overlay_;
    bool exitRequested_ = false;
};

}  // namespace engine
