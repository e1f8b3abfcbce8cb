#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.hh>

namespace {

constexpr int kRate = 44100;
using Samples = std::vector<double>;

struct Kind {
    std::string folder;
    int channels;
    double shortestSeconds, longestSeconds;
    double quietestDecibels, loudestDecibels;  // of the loudest tenth of a second
    bool loops;
    bool drones;  // It never falls silent.
    std::vector<std::string> files;
};

const std::vector<Kind> kKinds = {
    {"sounds/",
     1,
     0.05,
     2,
     -21,
     -8,
     false,
     false,
     {"button", "buyItem", "key", "coin", "buzz", "beep", "go", "water", "fuel", "oil", "heart", "notification",
      "engine/crash", "engine/car_crash", "engine/car_pass"}},
    {"sounds/", 1, 0.5, 2, -21, -8, true, false, {"empty"}},
    {"sounds/", 1, 1, 4, -12, -7, true, true, {"engine/car_running"}},
    {"musics/",
     2,
     40,
     90,
     -20,
     -14,
     true,
     true,
     {"title_Racing-Menu_v001", "seletor_pista_carro_01_Guitar-Mayhem-4",
      "seletor_pista_carro_02_Good-Morning-Doctor-Weird", "race-complete-the-Ice-Cream-Man", "music_01_8-Bit-Mayhem",
      "music_02_Arcade-Fantasy", "music_03_Cool-Adventure-Intro", "music_04_Happy-Trancin-selecao-carro-pista",
      "music_05_Neon-Runner_Looping", "music_06_Quirky-Runner_Looping", "music_07_Trancyvania",
      "music_08_Snake-Trance_Looping"}},
};

double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double peak(const double* first, const double* last) {
    const auto [lowest, highest] = std::minmax_element(first, last);
    return std::max(-*lowest, *highest);
}

void expectLevels(const Samples& samples, const Kind& kind) {
    constexpr std::size_t kBlock = kRate / 10;
    double sum = 0, power = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i];
        power += samples[i] * samples[i] - (i < kBlock ? 0 : samples[i - kBlock] * samples[i - kBlock]);
        loudest = std::max(loudest, power / kBlock);
    }
    EXPECT_LE(decibels(peak(samples.data(), samples.data() + samples.size())), -1);
    EXPECT_GE(decibels(std::sqrt(loudest)), kind.quietestDecibels);
    EXPECT_LE(decibels(std::sqrt(loudest)), kind.loudestDecibels);
    EXPECT_NEAR(sum / static_cast<double>(samples.size()), 0, 0.002) << "offset";
}

void expectCleanEnds(const Samples& samples, const Kind& kind) {
    constexpr int kMoment = kRate / 100;
    const double *first = samples.data(), *last = first + samples.size();
    EXPECT_GT(decibels(peak(first, first + kMoment)), -30) << "starts late";
    if (kind.drones) {
        EXPECT_GT(decibels(peak(last - kMoment, last)), -45) << "a gap before the loop comes round";
    } else {
        EXPECT_LT(decibels(peak(last - kMoment / 10, last)), -45) << "cut off";
    }
}

void expectSmoothSeam(Samples samples) {
    EXPECT_NEAR(samples.back(), samples.front(), 0.03) << "jumps when the loop comes round";

    // Differences taken round the loop leave only the highest treble, where a small click stands out.
    constexpr int kOrder = 6, kNear = 16;
    for (int pass = 0; pass < kOrder; ++pass) {
        const double last = samples.back();
        std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
        samples.front() -= last;
    }
    const double *first = samples.data(), *last = first + samples.size();
    const double atSeam = std::max(peak(first, first + kNear), peak(last - kNear, last));
    EXPECT_LE(atSeam, 2 * peak(first + kNear, last - kNear)) << "clicks when the loop comes round";
}

TEST(ShippedSound, EveryFileDecodesAtAnEvenLevelWithCleanEnds) {
    for (const Kind& kind : kKinds) {
        for (const std::string& name : kind.files) {
            SCOPED_TRACE(name);
            SndfileHandle file("data/audio/" + kind.folder + name + ".mp3");
            ASSERT_EQ(file.samplerate(), kRate) << file.strError();
            ASSERT_EQ(file.channels(), kind.channels);
            ASSERT_GE(file.frames(), kind.shortestSeconds * kRate);
            ASSERT_LE(file.frames(), kind.longestSeconds * kRate);

            Samples interleaved(file.frames() * kind.channels);
            ASSERT_EQ(file.readf(interleaved.data(), file.frames()), file.frames());
            for (int channel = 0; channel < kind.channels; ++channel) {
                Samples samples(file.frames());
                for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = interleaved[i * kind.channels + channel];
                expectLevels(samples, kind);
                expectCleanEnds(samples, kind);
                if (kind.loops) expectSmoothSeam(samples);
            }
        }
    }
}

}  // namespace
