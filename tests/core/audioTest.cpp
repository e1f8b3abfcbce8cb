/*
 * Drives AudioManager over the test platform's mixer and checks which channels play, and at what
 * pitch and volume. Music plays on channel 1, and the sounds take channels from 2 on in the order
 * they are added.
 */
#include <gtest/gtest.h>

#include "core/moduleAudio.hpp"
#include "support/testRuntime.hpp"

namespace core {
namespace {

constexpr const char* kTitle = "title_Racing-Menu_v001.mp3";

class Sound : public testing::Test {
protected:
    support::TestRuntime test;
    host::Mixer& mixer = test.platform().audio();
    // The two volumes differ, so that channel 1 can be told from the sound channels.
    AudioManager audio{mixer, test.runtime().console, /*soundVolume=*/0, /*musicVolume=*/1};
};

TEST_F(Sound, EachNameHasItsOwnChannelAndPitch) {
    audio.AddSound("coin", "coin.mp3");
    audio.AddSound("motor", "engine/car_running.mp3", 1.4);
    audio.PlaySound("coin");
    audio.PlaySound("motor", /*loop=*/true);
    // A name that was not added starts nothing, so channel 4, the next in line, stays silent.
    audio.PlaySound("unknown");
    EXPECT_TRUE(mixer.active(2) && mixer.active(3) && !mixer.active(4));
    EXPECT_EQ(mixer.channel(3).playback.pitch, 1.4);
    EXPECT_TRUE(mixer.volume(1) == 1 && mixer.volume(2) == 0 && mixer.volume(32) == 0);

    audio.Pause("motor");
    audio.Stop("coin");
    EXPECT_TRUE(mixer.channel(3).paused && !mixer.active(2));
    audio.ShowVolume();
    EXPECT_EQ(test.console().back(), "---- channel:32  Volume:0");
}

TEST_F(Sound, TheSameMusicRestartsOnlyAfterStopMusic) {
    audio.PlayMusic(kTitle, true);
    audio.PlayMusic(kTitle, true);
    EXPECT_EQ(test.events("music").size(), 1U);
    audio.StopMusic();
    audio.PlayMusic(kTitle, true);
    EXPECT_TRUE(mixer.active(1));
    audio.StopAll();
    // After StopAll, unlike StopMusic, the same title does not start again, but another one does.
    audio.PlayMusic(kTitle, true);
    EXPECT_FALSE(mixer.active(1));
    audio.PlayMusic("music_07_Trancyvania.mp3", true);
    EXPECT_TRUE(mixer.active(1));
}

}  // namespace
}  // namespace core
