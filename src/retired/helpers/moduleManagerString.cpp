/*
 * Draws random positions from a row of flags, marking each so that it does not come again before
 * the others are used up.
 */
#include "retired/helpers/moduleManagerString.hpp"

#include <stdexcept>

#include "core/functions/texts.hpp"

namespace retired {
namespace {

constexpr char kFree = '0';
constexpr char kDrawn = '1';

}  // namespace

void ManagerString::resetString() {
    flags_ = core::ResetBankState(flags_, kFree);
}

ManagerString::Draw ManagerString::sortString() {
    if (flags_.empty()) throw std::logic_error("sortString: there are no items to draw from");
    // Must come before the loop below, which would never end without a free flag.
    if (flags_.find(kFree) == std::string::npos) resetString();

    const auto anyPosition = [this] { return random_.between(1, static_cast<int>(flags_.size())); };
    int position = anyPosition();
    while (flags_[position - 1] != kFree) position = anyPosition();
    flags_[position - 1] = kDrawn;
    return {flags_, position};
}

const std::string& ManagerString::checkString(std::string_view stored) {
    if (stored.empty()) return flags_;
    // The present length wins: with five items, "11" becomes "11000" and "1111111" becomes
    // "11111". Call createString first, as with no items the stored text is cut to nothing.
    const std::size_t length = flags_.size();
    flags_ = stored;
    flags_.resize(length, kFree);
    return flags_;
}

}  // namespace retired
