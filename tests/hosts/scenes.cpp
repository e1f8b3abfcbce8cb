#include "hosts/scenes.hpp"

#include "game/game.hpp"
#include "hosts/showcase.hpp"

namespace hosts {
namespace {

/// An empty stage, for a test that brings its own objects.
class Blank : public engine::Scene {
public:
    explicit Blank(game::Game& game) : Scene(game.runtime) {}

private:
    void create() override {}
};

}  // namespace

// One line for each scene.
void addScenes(game::Game& game) {
    game.addScene<Blank>("hostBlank");
    game.runtime.scenes.add("hostShowcase", [&game] { return std::make_unique<Showcase>(game.runtime); });
}

}  // namespace hosts
