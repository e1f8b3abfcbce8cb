#pragma once

#include <string>
#include <string_view>

#include "engine/random.hpp"

namespace retired {

/// Draws items without repetition. What was drawn is a text with a "1" or a "0" for each item, fit for a save record.
class ManagerString {
public:
    struct Draw {
        std::string flags;
        int position;  ///< From 1.
    };

    explicit ManagerString(engine::Random& random) : random_(random) {}

    void createString(std::string flags) { flags_ = std::move(flags); }
    void resetString();
    /// Starts over once every item has been drawn. Throws std::logic_error when there are no items.
    Draw sortString();
    /// Takes over stored flags, cut or padded to the present length. An empty text changes nothing.
    const std::string& checkString(std::string_view stored);
    void destroy() { flags_.clear(); }

private:
    engine::Random& random_;
    std::string flags_;
};

}  // namespace retired
