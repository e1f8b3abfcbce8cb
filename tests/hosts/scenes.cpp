#include "hosts/scenes.hpp"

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

}  // namespace

// One line for each scene.
void addScenes(game::SceneTable& scenes) {
    scenes.add<Blank>("hostBlank");
    scenes.add<HiScoreHost>("hostHiScore");
    scenes.add<Showcase>("hostShowcase");
    addKitWidgetScenes(scenes);
    addKitObjectScenes(scenes);
    scenes.add<PuzzleHost>("hostPuzzle");
    scenes.add<GridHost>("hostGrid");
    scenes.add<FirstGridHost>("hostFirstGrid");
}

}  // namespace hosts
