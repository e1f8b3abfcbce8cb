/*
 * Adds echo and reverb to a finished loop, in place. Both run their filters and delays through
 * processRound(), so the state at the first frame already holds what rings on from the last. The
 * echo reworks one mono copy again and again, while the reverb gives each side a Hall of its own
 * and adds its output to the dry sound.
 */
#include "assets/sound/space.hpp"

#include <array>

namespace assets::sound {
namespace {

constexpr int kRepeats = 4;
constexpr double kRepeatGain = 0.45;
constexpr double kRepeatCutoffHertz = 3500;

constexpr double kHallSeconds = 1.6;  // to fall by 60 dB
constexpr double kHallLowestHertz = 250;
constexpr double kHallHighestHertz = 5000;
// In frames. Primes, so that the reflections never line up into a pitch.
constexpr std::array<std::size_t, 8> kWallDelays = {1009, 1291, 1567, 1831, 2129, 2477, 2851, 3271};
constexpr std::array<std::size_t, 3> kDiffuserDelays = {113, 241, 419};
constexpr double kDiffusion = 0.6;

class Delay {
public:
    explicit Delay(std::size_t frames) : line_(frames) {}

    double front() const { return line_[at_]; }
    void push(double value) {
        line_[at_] = value;
        if (++at_ == line_.size()) at_ = 0;
    }

private:
    std::vector<double> line_;
    std::size_t at_ = 0;
};

/// Delay lines that all feed each other, behind a few all-pass stages that smear the attack.
class Hall {
public:
    explicit Hall(std::size_t extraFrames) {
        for (const std::size_t frames : kDiffuserDelays) diffusers_.emplace_back(frames + extraFrames);
        for (const std::size_t frames : kWallDelays) {
            // The loss is shared out by length, so all the lines fade at the same rate: 1009
            // frames last 0.0229 s, which costs 0.86 dB, a gain of about 0.906 per pass.
            walls_.push_back({Delay(frames + extraFrames), fromDecibels(-60 * toSeconds(frames) / kHallSeconds)});
        }
    }

    double next(double input) {
        input = diffuse(highCut_.next(lowCut_.next(input).high).low);
        double mean = 0, output = 0, sign = 1;
        // Read every front before the loop below pushes, since a push overwrites the front and
        // moves on.
        for (const Wall& wall : walls_) mean += wall.delay.front() / kWallDelays.size();
        for (Wall& wall : walls_) {
            output += sign * wall.delay.front();
            // Taking off twice the mean mixes the lines without changing their total energy, so
            // only `gain` makes the hall die away.
            wall.delay.push(wall.gain * (wall.delay.front() - 2 * mean) + input);
            sign = -sign;
        }
        return output / kWallDelays.size() * 2;
    }

private:
    struct Wall {
        Delay delay;
        double gain;
    };

    double diffuse(double value) {
        for (Delay& diffuser : diffusers_) {
            // The same factor forward and back, with opposite signs, spreads a click over time but
            // leaves the level of every frequency alone.
            const double stored = value + kDiffusion * diffuser.front();
            value = diffuser.front() - kDiffusion * stored;
            diffuser.push(stored);
        }
        return value;
    }

    Filter lowCut_{kHallLowestHertz}, highCut_{kHallHighestHertz};
    std::vector<Delay> diffusers_;
    std::vector<Wall> walls_;
};

}  // namespace

void addEcho(Sound& sound, double seconds, double amount) {
    Samples repeat = sound.front();
    mixInto(repeat, sound.back(), 0, 1);
    double gain = amount / std::numbers::sqrt2;
    for (int count = 1; count <= kRepeats; ++count) {
        Filter duller(kRepeatCutoffHertz);
        // The filter is new each time but `repeat` is not, so the third repeat has been dulled
        // three times.
        processRound(repeat, 0.1, [&](double sample) { return duller.next(sample).low; });
        // Odd repeats go to the right, even ones to the left. An `amount` of 0.5 gives gains of
        // about 0.354, 0.159, 0.072 and 0.032.
        mixInto(sound[count % 2], repeat, toFrames(count * seconds), gain);
        gain *= kRepeatGain;
    }
}

void addReverb(Sound& sound, double amount) {
    constexpr std::size_t kRightSideExtraFrames = 30;
    for (std::size_t side = 0; side < sound.size(); ++side) {
        // Slightly longer lines on the right, such as 1039 frames against 1009, keep the two tails
        // from being alike.
        Hall hall(side * kRightSideExtraFrames);
        processRound(sound[side], 2 * kHallSeconds, [&](double dry) { return dry + amount * hall.next(dry); });
    }
}

}  // namespace assets::sound
