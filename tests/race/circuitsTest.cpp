/*
 * Lets the pilot race each circuit of the catalogue once, all in one app, and expects a win with
 * no missing events.
 */
#include <gmock/gmock.h>

#include "race/raceGame.hpp"

namespace race {
namespace {

TEST(Circuits, EveryOneCanBeWonInACarOfItsLevel) {
    RaceGame app;
    for (int circuit = 1; circuit <= app.game().catalogue.circuits.size(); ++circuit) {
        pilot::chooseCarFor(app.game(), circuit);
        app.goTo("gamePlay", circuit);
        ASSERT_TRUE(app.pilot.driveToEnd());
        EXPECT_TRUE(app.data.finish.win) << "circuit " << circuit;
        EXPECT_THAT(app.events("missing"), testing::IsEmpty());
        // The result is dropped: the call clears the events before the next circuit.
        app.events();
    }
}

}  // namespace
}  // namespace race
