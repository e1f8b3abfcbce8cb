#include <cstring>
#include <map>

#include <gmock/gmock.h>

#include "host/video/bitmap.hpp"
#include "support/testGame.hpp"

namespace {

using engine::Redrawn;

/// A player past the first start, who has no car yet: the hub's hand points at the shop, and its arrow blinks
/// towards the newest circuit.
constexpr const char* kNewPlayer = R"({"privacyPolicy": true, "instalation": true, "scoreUserName": "Ana",
    "instruction": {"active": false}, "lock": [false, false], "garage": null})";

/// The game drawn after each frame as its window draws it, only what changed, with each picture held against the one
/// that drawing everything gives.
class Frames : public testing::Test {
protected:
    void start(const char* scene, const char* save = kNewPlayer) {
        game_.emplace(support::GameSetup{.scene = scene, .save = save});
        ASSERT_NO_FATAL_FAILURE(play(1));
    }

    /// Runs frames, each drawn and checked.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            game_->step();
            ASSERT_TRUE(drawnAsWhole()) << game_->scene() << " at frame " << game_->frame();
        }
    }

    testing::AssertionResult drawnAsWhole() {
        host::Screen& screen = game_->platform().graphics();
        screen.draw(game_->runtime());
        ++redrawn_[screen.redrawn()];

        const host::Bitmap shown = screen.picture();
        const host::Bitmap whole = screen.drawnWhole();
        if (shown.empty() || shown.width() != whole.width() || shown.height() != whole.height()) {
            return testing::AssertionFailure() << "no picture of the frame";
        }
        for (int y = 0; y < whole.height(); ++y) {
            if (std::memcmp(&shown.at(0, y), &whole.at(0, y), whole.pitch()) == 0) continue;
            int x = 0;
            while (shown.at(x, y) == whole.at(x, y)) ++x;
            return testing::AssertionFailure() << "the pixel at " << x << ", " << y << " differs";
        }
        return testing::AssertionSuccess();
    }

    /// How many frames were drawn in each way.
    std::map<Redrawn, int> redrawn_;
    std::optional<support::TestGame> game_;
};

TEST_F(Frames, TheHubsHandArrowCarouselARemovedLabelAndTheWayToTheShop) {
    start("gameSelectMap");
    play(120);
    game_->tapImage("bt_right.png");
    play(60);
    game_->findText("SPEED").value().object->remove();
    play(5);
    game_->tapText("SHOP");
    play(60);
    EXPECT_EQ(game_->scene(), "gameShopCars");
    EXPECT_GT(redrawn_[Redrawn::part], 100);
    EXPECT_GT(redrawn_[Redrawn::whole], 10);
}

TEST_F(Frames, TheTitlesCarsMoveOverABackgroundThatIsDrawnOnceForThem) {
    start("gameTitle");
    play(90);
    EXPECT_EQ(game_->scene(), "gameTitle");
    EXPECT_GT(redrawn_[Redrawn::part], 80);
}

TEST_F(Frames, AnAlertComesAndGoesAndTheSetupShowsEachChoice) {
    start("gameSetup");
    play(40);
    game_->tap({92, 705});
    play(30);
    ASSERT_TRUE(game_->alert());
    game_->answer(1);
    play(30);
    game_->tap({372, 555});
    play(10);
    game_->tap({550, 555});
    play(10);
    game_->tap({431, 255});
    play(20);
    EXPECT_EQ(game_->game().data.control, 5);
    EXPECT_EQ(game_->game().data.music, 0);
    EXPECT_GT(redrawn_[Redrawn::nothing], 60);
    EXPECT_GT(redrawn_[Redrawn::part], 0);
}

TEST_F(Frames, ANicknameIsTypedAndSentWhileTheFormGivesWayToASpinner) {
    start("gameNickName", "{}");
    play(40);
    game_->text("Ana");
    play(20);
    game_->text("Anabel");
    play(20);
    game_->submit();
    play(60);
    EXPECT_GT(redrawn_[Redrawn::part], 20);
}

}  // namespace
