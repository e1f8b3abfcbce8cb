/*
 * Turns a track into JSON text and back. Loading from a file and parsing a string both end in one
 * conversion, which checks each number and the two lists before a track is handed out. Failures
 * there are thrown as a DataError that carries the file's name.
 */
#include "core/trackFile.hpp"

#include <fmt/format.h>

#include "core/functions/files.hpp"
#include "core/functions/texts.hpp"
#include "engine/json.hpp"

namespace core {
namespace {

using engine::DataError;
using engine::Json;

// No real track comes near it; it keeps the sums over a damaged one within what an int can hold.
constexpr double kMaxMagnitude = 10'000;

// Takes a number or a string that spells one, so 12.5 and "12.5" read alike. Exactly 10000 or
// -10000 still passes; anything beyond throws.
double readNumber(const Json& value, std::string_view file, const char* key) {
    const auto number = value.is_string() ? toNumber(value.get<std::string>()) : engine::valueAs<double>(value);
    if (!number || std::abs(*number) > kMaxMagnitude) {
        throw DataError(file, fmt::format("\"{}\" holds something that is not a usable number", key));
    }
    return *number;
}

// Only a null value takes the fallback. One that is present but unusable throws, and the fallback
// itself is not checked against the limit.
double readPose(const Json& track, std::string_view file, const char* key, double fallback) {
    const Json& value = engine::member(track, key);
    return value.is_null() ? fallback : readNumber(value, file, key);
}

std::vector<double> readList(const Json& track, std::string_view file, const char* key) {
    const Json& list = engine::member(track, key);
    if (!list.is_array()) throw DataError(file, fmt::format("\"{}\" is not a list", key));
    std::vector<double> numbers;
    numbers.reserve(list.size());
    for (const Json& value : list) numbers.push_back(readNumber(value, file, key));
    return numbers;
}

TrackFile fromJson(const Json& json, std::string_view name, const TrackFile& fallback) {
    TrackFile track{readPose(json, name, "x", fallback.x), readPose(json, name, "y", fallback.y),
                    readPose(json, name, "angle", fallback.angle), readList(json, name, "fator"),
                    readList(json, name, "speed")};
    // Users of a track count by `fator` alone and index `speed` with the same number, so a shorter
    // `speed` would be read past its end.
    if (track.fator.size() != track.speed.size()) throw DataError(name, "\"fator\" and \"speed\" differ in length");
    return track;
}

}  // namespace

TrackFile TrackFile::load(const engine::Files& files, engine::Folder folder, std::string_view name,
                          const TrackFile& fallback) {
    return fromJson(LoadJson(files, name, folder), name, fallback);
}

TrackFile TrackFile::parse(std::string_view text, std::string_view name, const TrackFile& fallback) {
    const auto json = engine::parseJson(text);
    if (!json) throw DataError(name, "the file is not valid JSON");
    return fromJson(*json, name, fallback);
}

std::string TrackFile::text() const {
    // The keys must stay those that `fromJson` asks for. Doubled braces print as single ones, and
    // fmt writes a double in the shortest form that reads back to the same value, so saving loses
    // no precision.
    return fmt::format(R"({{"x":{},"y":{},"angle":{},"fator":[{}],"speed":[{}]}})", x, y, angle, fmt::join(fator, ","),
                       fmt::join(speed, ","));
}

}  // namespace core
