/*
 * Places names under the root folder, making parent folders on the way, and writes texts there.
 */
#include "assets/output.hpp"

#include <fstream>
#include <stdexcept>

namespace assets {

std::filesystem::path Output::file(std::string_view name) const {
    auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void Output::writeText(std::string_view name, std::string_view text) const {
    const auto path = file(name);
    std::ofstream stream(path, std::ios::binary);
    stream << text;
    // A failed open or write also shows here, as the stream keeps its error state.
    if (!stream.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assets
