#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "race/rules/track.hpp"

namespace race {

inline constexpr double kLaneWidth = 90;

/// One strip of the road on screen.
struct Row {
    engine::Vec2 centre;
    int point = 0;  ///< The track point that it shows.
    int frame = 1;  ///< Of the road's sheet.
};

/// The stretch of the circuit that is in view. The rows stay at their heights while the circuit moves through them,
/// and each is shifted sideways by the bends between it and the player.
class Road {
public:
    Road(Track track, const RoadTuning& tuning);

    /// Moves along the circuit by one frame at the player's speed. True when that completes a lap.
    bool advance(double playerSpeed);
    void layRows();

    const Track& track() const { return track_; }
    const RoadTuning& tuning() const { return tuning_; }
    /// Progress along the lap, in track points.
    double count() const { return count_; }
    /// The lap in progress, from 1.
    int laps() const { return laps_; }
    /// This frame's advance, in track points.
    double speed() const { return speed_; }
    /// How much the road in view bends, all told; above 0 is to the right.
    double cx() const { return cx_; }

    /// Nearest first.
    std::span<const Row> rows() const { return rows_; }
    /// The centre of a row, counted from 1 at the bottom. A number beyond either end gives the row at that end.
    engine::Vec2 row(int number) const;
    /// The number of the row that a car at this height follows.
    int rowAt(double y) const;
    /// The middle of a lane on a row. Lanes are -1, 0 and 1, but anything between or beside them will do.
    double laneX(int rowNumber, double faixa) const { return row(rowNumber).x + kLaneWidth * faixa; }

    /// Whether the track point is coming into view at the top in this frame.
    bool reaches(int point) const { return point <= farPoint() && farPoint() < point + speed_; }
    /// Whether it came into view earlier in this lap.
    bool isPast(int point) const { return point < farPoint() && !reaches(point); }

private:
    int farPoint() const { return rows_.back().point; }

    Track track_;
    RoadTuning tuning_;
    std::vector<Row> rows_;
    std::vector<double> cosines_;  // For each row: the nearer it is, the more of the bend this takes back.
    double count_ = 0;
    int laps_ = 1;
    double speed_ = 0;
    double cx_ = 0;
};

}  // namespace race
