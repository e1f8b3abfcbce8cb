#include "hosts/scenes.hpp"

#include "game/game.hpp"
#include "hosts/hiScoreHost.hpp"
#include "hosts/kit/scenes.hpp"
#include "hosts/showcase.hpp"
#include "hosts/wordHosts.hpp"

namespace hosts {
namespace {

/// An empty stage, for a test that brings its own objects.
class Blank : public engine::Scene {
public:
    explicit Blank(game::Game& game) : Scene(game.runtime) {}

private:
    void create() override {}
};

template <class HostScene>
void add(game::Game& game, std::string name) {
    game.runtime.scenes.add(std::move(name), [&game] { return std::make_unique<HostScene>(game); });
}

}  // namespace

// One line for each scene.
void addScenes(game::Game& game) {
    add<Blank>(game, "hostBlank");
    add<HiScoreHost>(game, "hostHiScore");
    add<Showcase>(game, "hostShowcase");
    addKitWidgetScenes(game);
    addKitObjectScenes(game);
    add<PuzzleHost>(game, "hostPuzzle");
    add<GridHost>(game, "hostGrid");
    add<FirstGridHost>(game, "hostFirstGrid");
}

}  // namespace hosts
