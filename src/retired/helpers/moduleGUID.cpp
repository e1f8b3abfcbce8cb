/*
 * Draws random ids in a fixed shape and remembers each one, so that a generator does not give the
 * same id twice.
 */
#include "retired/helpers/moduleGUID.hpp"

#include <string_view>

namespace retired {
namespace {

constexpr std::string_view kCharacters = "ABCDEF123456789";
constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr int kMaxAttempts = 20;

}  // namespace

GuidGenerator::GuidGenerator(engine::Random& random, std::time_t now) : random_(random) {
    // The Random belongs to the caller, so seeding it here also restarts the sequence for its
    // other users.
    random_.seed(static_cast<std::uint64_t>(now));
}

std::optional<std::string> GuidGenerator::generate() {
    while (attempts_ < kMaxAttempts) {
        ++attempts_;
        // The insert both tests and records the id.
        if (const auto [id, isNew] = given_.insert(draw()); isNew) {
            attempts_ = 0;
            return *id;
        }
    }
    return std::nullopt;
}

std::string GuidGenerator::draw() {
    std::string id(kShape);
    for (char& character : id) {
        if (character != '-') character = random_.pick(kCharacters);
    }
    return id;
}

}  // namespace retired
