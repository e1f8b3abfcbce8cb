/*
 * Plays a generated tone through the mixer and measures the samples that come out. The fixture
 * writes the sound files to a temporary folder and starts with a silent output; hear() swaps in an
 * OpenAL output that renders to memory. run() then alternates rendering a frame of sound with
 * advancing the mixer, and the tests judge the Recording by its peak, its steepest step and its
 * pitch. The tests of AnyOutputTest run with both outputs, since a channel's state must not depend
 * on which one is in use.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "host/audio/mixer.hpp"
#include "host/audio/openAlOutput.hpp"
#include "host/audio/silentOutput.hpp"
#include "host/disk.hpp"
#include "support/tempFolder.hpp"

namespace host {
namespace {

constexpr int kRate = 44'100;
constexpr int kSamplesPerFrame = kRate / engine::kFramesPerSecond;
constexpr double kToneHertz = 440;

/// A second of the left channel of a mix.
struct Recording {
    std::vector<float> samples;

    double peak() const {
        // The projection only guides the comparison: max returns the sample itself, which may be
        // negative, hence the outer abs. The recording must not be empty.
        return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
    }
    /// The largest step from one sample to the next; a gap or a click shows as a large one.
    double steepest() const {
        float steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        return steepest;
    }
    // Counts the upward zero crossings, one for each wave. The count equals hertz only because a
    // recording lasts one second.
    double hertz() const {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
        return rises;
    }
};

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // Half a second, which is a whole number of waves and so loops smoothly.
        SF_INFO info{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open((folder_ / "tone.wav").c_str(), SFM_WRITE, &info);
        for (int i = 0; i < kRate / 2; ++i) {
            // A cosine starts at its peak, so silence at the loop's seam would be a jump of about
            // 0.7 and could not hide at a zero crossing.
            const double sample = 0.7 * std::cos(2 * std::numbers::pi * kToneHertz * i / kRate);
            sf_writef_double(file, std::array{sample, sample}.data(), 1);
        }
        // Closing completes the file, which has to happen before the mixer reads it.
        sf_close(file);
        folder_.write("noise.wav", "not a sound");
    }

    void hear() {
        auto output = OpenAlOutput::inMemory(kRate);
        // Taken before the move, after which the mixer owns the output.
        heard_ = output.get();
        mixer.setOutput(std::move(output));
    }

    /// Without `fed`, the game stalls while the sound card goes on.
    Recording run(int frames, bool fed = true) {
        Recording recording;
        // Two values for each sample, left and right. With the silent output nothing fills the
        // buffer, so the recording is all zeros.
        std::vector<float> stereo(2 * kSamplesPerFrame);
        for (; frames > 0; --frames) {
            if (heard_) heard_->render(stereo);
            for (std::size_t i = 0; i < stereo.size(); i += 2) recording.samples.push_back(stereo[i]);
            if (fed) mixer.advance();
        }
        return recording;
    }

    /// Lets a change settle first.
    Recording record() {
        run(6);
        return run(engine::kFramesPerSecond);
    }

private:
    support::TempFolder folder_;
    // The order of the members matters: the files need the folder's path, and the mixer declared
    // last needs the files and the journal.
    engine::Files files_{{folder_.path()}, host::plainDisk()};
    // Not owned; null while the output is silent.
    OpenAlOutput* heard_ = nullptr;

protected:
    Journal journal{Journal::Mode::capture};
    Mixer mixer{std::make_unique<SilentOutput>(), files_, journal};
};

TEST_F(AudioTest, TheMixHasThePitchAndTheVolumeAskedFor) {
    hear();
    mixer.play(32, "tone.wav", {.loop = true});
    const double full = record().peak();
    EXPECT_GT(full, 0.3);
    mixer.setVolume(32, 0.25);
    for (const double pitch : {0.5, 1.0, 3.3}) {
        mixer.play(32, "tone.wav", {.loop = true, .pitch = pitch});
        const Recording mix = record();
        EXPECT_NEAR(mix.hertz(), kToneHertz * pitch, 2);
        // The volume was set once, before the loop, so it must survive each new play on the
        // channel. Peaks scale with it: 0.25 gives a quarter of the full peak.
        EXPECT_NEAR(mix.peak() / full, 0.25, 0.01);
    }
}

TEST_F(AudioTest, LoopsHaveNoGapAndComeBackAfterAStall) {
    hear();
    for (const bool stream : {false, true}) {
        mixer.play(1, "tone.wav", {.loop = true, .stream = stream});
        // The output renders 300 frames while the mixer is not advanced, so a streamed sound gets
        // no new data from it.
        run(300, /*fed=*/false);
        for (int second = 0; second < 3; ++second) {
            const Recording mix = record();
            EXPECT_NEAR(mix.hertz(), kToneHertz, 1);
            // A sine's steepest step is its peak times 2 * pi * 440 / 44,100, about 0.063 of the
            // peak. The 5% margin allows for rounding; a gap would exceed it.
            EXPECT_LT(mix.steepest(), mix.peak() * 2 * std::numbers::pi * kToneHertz / kRate * 1.05);
        }
    }
}

TEST_F(AudioTest, ManyLoudSoundsTogetherDoNotClip) {
    hear();
    for (int channel = 1; channel <= 6; ++channel) mixer.play(channel, "tone.wav", {.loop = true});
    const Recording mix = record();
    EXPECT_LE(mix.peak(), 1.001);
    // An unclipped 440 Hz wave with a peak of 1 steps by at most about 0.063. Six tones of 0.7 add
    // up to 4.2, and cutting that off at 1 would leave steps of about 0.26.
    EXPECT_LT(mix.steepest(), 0.08) << "a clipped wave has steeper sides";
}

// The game must not be able to tell a machine with no sound card from one that has it.
class AnyOutputTest : public AudioTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) hear();
    }
};

INSTANTIATE_TEST_SUITE_P(Heard, AnyOutputTest, testing::Bool());

TEST_P(AnyOutputTest, AChannelIsBusyAsLongAsItsSoundLastsPausesAside) {
    for (const bool stream : {false, true}) {
        // At half pitch the half second of tone lasts a full second.
        mixer.play(3, "tone.wav", {.pitch = 0.5, .stream = stream});
        run(20);
        mixer.pause(3);
        // This recording alone is longer than the sound, so the channel stays busy only if paused
        // time is not counted.
        EXPECT_LT(record().peak(), 1e-4);
        mixer.resume(3);
        // 20 + 37 = 57 frames have now been played, just short of the second; the 6 after the
        // check pass its end.
        run(37);
        EXPECT_TRUE(mixer.active(3));
        run(6);
        EXPECT_FALSE(mixer.active(3));
        // Pausing and resuming must not revive a sound that has ended.
        mixer.pause(3);
        mixer.resume(3);
        EXPECT_FALSE(mixer.active(3));
    }
    mixer.play(3, "tone.wav", {.loop = true, .stream = true});
    run(200);
    EXPECT_TRUE(mixer.active(3));
    mixer.stop(3);
    EXPECT_FALSE(mixer.active(3));
}

TEST_P(AnyOutputTest, BadFilesAreReportedOnceAndBadChannelsIgnored) {
    // Gives the channel a sound to lose: a play that fails must still end what was there.
    mixer.play(1, "tone.wav", {.loop = true});
    for (const char* path : {"absent.wav", "noise.wav", "../tone.wav"}) {
        mixer.load(path);
        mixer.play(1, path, {});
        mixer.play(1, path, {.stream = true});
        EXPECT_FALSE(mixer.active(1));
        // One load and two plays of the same bad path leave a single event.
        EXPECT_THAT(journal.takeEvents("missing"), testing::ElementsAre(Event{"missing", {{"file", path}}}));
    }
    // The numbers just outside the channels 1 to 32.
    for (const int channel : {0, 33}) {
        mixer.setVolume(channel, 1);
        mixer.play(channel, "tone.wav", {});
        mixer.pause(channel);
        EXPECT_FALSE(mixer.active(channel));
    }
}

}  // namespace
}  // namespace host
