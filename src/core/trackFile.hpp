#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/files.hpp"

namespace core {

/// The most segments that the editor traces: more than four hours of holding the key down.
inline constexpr int kMostTrackSegments = 1'000'000;
/// What a track of that many segments writes, a turn and a length each at their longest, with room to spare.
inline constexpr std::uintmax_t kLargestTrackFile = 64ULL * kMostTrackSegments;

/// A circuit's centre line: a start pose, then short segments that each turn and then go forward.
/// The editor writes it and the race reads it.
struct TrackFile {
    double x = 0;  ///< The start, on the editor's screen.
    double y = 0;
    double angle = 0;           ///< The heading at the start, in degrees.
    std::vector<double> fator;  ///< Each segment's turn in degrees; positive is to the right.
    std::vector<double> speed;  ///< Each segment's length. As many as `fator`, which may be none.

    int points() const { return static_cast<int>(fator.size()); }

    /// Throws engine::DataError when the file is missing or malformed.
    static TrackFile load(const engine::Files& files, engine::Folder folder, std::string_view name) {
        return load(files, folder, name, {});
    }
    /// The same, where a part of the start pose that the file lacks is that of `fallback`.
    static TrackFile load(const engine::Files& files, engine::Folder folder, std::string_view name,
                          const TrackFile& fallback);
    /// The same, from a file's content; `name` is the file's, for the message.
    static TrackFile parse(std::string_view text, std::string_view name, const TrackFile& fallback);
    /// The content of its file.
    std::string text() const;

    friend bool operator==(const TrackFile&, const TrackFile&) = default;
};

}  // namespace core
