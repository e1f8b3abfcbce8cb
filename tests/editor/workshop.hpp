#pragma once

#include "game/game.hpp"
#include "support/testRuntime.hpp"

namespace editor {

/// A folder of resources that links to the shipped ones, so that a test can put its own in their place.
class Resources {
public:
    Resources();

    const std::filesystem::path& path() const { return folder_.path(); }
    void replace(std::string_view name, std::string_view content) const;

private:
    support::TempFolder folder_;
};

/// The game on resources of the test's choosing.
class Workshop : public support::TestRuntime {
public:
    explicit Workshop(const Resources& resources);
    ~Workshop() override { runtime().shutDown(); }

    game::Game game;
};

}  // namespace editor
