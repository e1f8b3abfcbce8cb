#pragma once

#include <filesystem>
#include <string_view>

namespace assets {

/// The folder that is being filled: data/ unless the command line names another.
class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

    /// Where a file such as "graphic/gui/coin.png" goes. Its folders exist on return.
    std::filesystem::path file(std::string_view name) const;
    void writeText(std::string_view name, std::string_view text) const;

private:
    std::filesystem::path root_;
};

}  // namespace assets
