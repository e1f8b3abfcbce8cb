/*
 * Checks that readJson, given a string or a stream, refuses text that is malformed, too deep or
 * too costly, and otherwise gives the same value as nlohmann's own parser. Two helpers build texts
 * of a chosen depth or number of values, so that cases can sit right at the bounds. The last test
 * walks the folder "data" relative to the working directory, so the tests must be started where
 * that folder lies.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "common/boundedJson.hpp"

namespace common {
namespace {

using nlohmann::json;

// Depth 2 around "7" gives [[7]].
std::string nested(int depth, std::string_view inner = "") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

/// A list of `count` zeros: two bytes of text for each value, which costs a slot of memory.
std::string zeros(std::size_t count) {
    std::string text = "[0";
    for (std::size_t i = 1; i < count; ++i) text += ",0";
    return text + "]";
}

TEST(ReadJson, RefusesWhatIsNotJsonOrGoesPastItsBounds) {
    constexpr std::size_t kEightMegabytes = std::size_t{8} << 20;
    // Objects count as levels too: kMaxJsonDepth - 2 lists around two nested objects just fit,
    // while kMaxJsonDepth lists around one object go one too far. The lists of zeros are measured
    // in slots of sizeof(json): as many as fill kMaxJsonBytes are refused, and a quarter of them
    // pass.
    const struct {
        const char* what;
        std::string text;
        bool read;
    } cases[] = {
        {"as deep as allowed", nested(kMaxJsonDepth), true},
        {"a scalar at the deepest", nested(kMaxJsonDepth, "7"), true},
        {"objects as deep as allowed", nested(kMaxJsonDepth - 2, R"({"a":{}})"), true},
        {"one level too deep", nested(kMaxJsonDepth + 1), false},
        {"objects one level too deep", nested(kMaxJsonDepth, R"({"a":1})"), false},
        {"eight megabytes of brackets", std::string(kEightMegabytes, '['), false},
        {"a list that costs more than allowed", zeros(kMaxJsonBytes / sizeof(json)), false},
        {"a list within the bound", zeros(kMaxJsonBytes / sizeof(json) / 4), true},
        {"a long text, which costs what it weighs", '"' + std::string(kMaxJsonBytes / 2, 'a') + '"', true},
        {"a text that costs more than allowed", '"' + std::string(kMaxJsonBytes + 1, 'a') + '"', false},
        {"unclosed", "[1, 2", false},
        {"trailing bytes", "[] x", false},
        {"empty", "", false},
        {"a comment", "[1] // no", false},
    };
    for (const auto& [what, text, read] : cases) {
        EXPECT_EQ(readJson(text).has_value(), read) << what;
        std::istringstream stream(text);
        EXPECT_EQ(readJson(stream).has_value(), read) << what << ", from a stream";
    }
}

TEST(ReadJson, StopsReadingWhereTheDepthIsPassed) {
    std::istringstream stream(std::string(std::size_t{8} << 20, '['));
    EXPECT_FALSE(readJson(stream));
    // On a failed stream tellg gives -1, which would pass the next check whatever had been read.
    stream.clear();
    EXPECT_LE(stream.tellg(), kMaxJsonDepth + 2) << "the rest of the text is never read";
}

TEST(ReadJson, BuildsTheValueThatTheTextHolds) {
    const std::string sample = R"({"b": [1, -2, 3.5, 1e300, 18446744073709551615, true, null, "\u00e9\n"],
        "a": {"same": 1, "same": 2, "empty": {}, "list": []}, "": [[[]], {"x": [{}]}]})";
    EXPECT_EQ(readJson(sample), json::parse(sample));
    EXPECT_EQ(readJson(sample)->at("a").at("same"), 2) << "the last of two members of one name is kept";

    // Every file that ships with the game, the largest that the game reads among them.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(readJson(text), json::parse(text)) << entry.path();
        ++files;
    }
    // Keeps the loop from passing because it found few files or none.
    EXPECT_GT(files, 60);
}

}  // namespace
}  // namespace common
