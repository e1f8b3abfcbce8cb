#include "game/carousel.hpp"
#include "screens/menuGame.hpp"

namespace screens {
namespace {

using game::PageSlide;

TEST(PageSlide, StopsSevenShortGoingRightAndArrivesGoingLeft) {
    PageSlide slide(3, 0);
    const auto settle = [&] {
        std::vector<int> path;
        while (!slide.atRest()) {
            slide.advance();
            path.push_back(slide.x());
        }
        return path;
    };

    slide.turn(+1);
    EXPECT_EQ(slide.page(), 2);
    const auto path = settle();
    EXPECT_THAT(std::vector(path.begin(), path.begin() + 4), testing::ElementsAre(80, 150, 211, 264));
    EXPECT_EQ(path.size(), 38);
    EXPECT_EQ(slide.x(), 633);

    slide.turn(+1);
    slide.turn(+1);
    EXPECT_EQ(settle().back(), 1273);
    for (int tap = 0; tap < 3; ++tap) slide.turn(-1);
    EXPECT_EQ(settle().back(), 0);
}

TEST(Carousel, AStoredOffsetIsBroughtOntoAPage) {
    const struct {
        const char* scene;
        const char* field;
        int stored;
        int kept;
    } cases[] = {
        {"gameSelectMap", "map", 999'999, 65 * 640},
        {"gameShopCars", "shop", 999'999, 34 * 640},
        {"gameGarageCars", "garage", 6400, 640},
        {"gameShopCars", "shop", 1000, 640},
    };
    for (const auto& [scene, field, stored, kept] : cases) {
        MenuGame game(scene, engine::Json{{"pos", {{field, stored}}}}.dump());
        EXPECT_TRUE(game.findImage("bt_left.png")) << scene;
        EXPECT_EQ(game.findImage("bt_right.png").has_value(), stored == 1000) << scene;
        game.press("back");
        EXPECT_EQ(game.saved()["pos"][field], kept) << scene;
    }
}

}  // namespace
}  // namespace screens
