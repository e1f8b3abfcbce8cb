#pragma once

#include "engine/audio.hpp"
#include "engine/console.hpp"
#include "engine/device.hpp"
#include "engine/files.hpp"
#include "engine/graphics.hpp"
#include "engine/network.hpp"

namespace engine {

struct Vendors;

/// The outside world. A port of the game to another kind of machine is one class derived from this.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Network& network() = 0;
    virtual Device& device() = 0;
    virtual Console& console() = 0;
    virtual Vendors& vendors() = 0;
    virtual Folders folders() const = 0;
    virtual const FileSystem& fileSystem() const = 0;

    /// Called once a frame, to hand over finished requests and the vendors' events.
    virtual void deliverCompletions() = 0;
};

}  // namespace engine
