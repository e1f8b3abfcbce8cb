/*
 * Opens paged screens with a stored offset beyond the last page or between two pages, and checks
 * the arrows and the offset saved on leaving, a multiple of 640.
 */
#include "screens/menuGame.hpp"

namespace screens {
namespace {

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
        // 1000 / 640 is 1.56, cut to page 1, which has pages on both sides; the other offsets end
        // on the last page.
        EXPECT_EQ(game.findImage("bt_right.png").has_value(), stored == 1000) << scene;
        game.press("back");
        EXPECT_EQ(game.saved()["pos"][field], kept) << scene;
    }
}

}  // namespace
}  // namespace screens
