/*
 * Builds a folder that mirrors the data folder with links, and starts a game on it with its scenes
 * registered.
 */
#include "editor/workshop.hpp"

#include "app/scenes.hpp"

namespace editor {

namespace fs = std::filesystem;

Resources::Resources() {
    fs::create_directory(folder_ / "data");
    for (const auto& entry : fs::recursive_directory_iterator("data")) {
        const fs::path link = path() / entry.path();
        // Folders are made for real and files are linked, so replacing a file changes this copy
        // alone. The iterator gives a folder before its content, so the parent exists by then.
        // Link targets must be absolute, since a relative one would be resolved from the link's
        // own folder.
        entry.is_directory() ? void(fs::create_directory(link)) : fs::create_symlink(fs::absolute(entry.path()), link);
    }
}

void Resources::replace(std::string_view name, std::string_view content) const {
    // Writing through the link would change the shipped file.
    fs::remove(folder_ / name);
    folder_.write(name, content);
}

Workshop::Workshop(const Resources& resources)
    : TestRuntime({.resources = resources.path()}), game(runtime(), game::Settings::load(runtime().files, {})) {
    app::gameScenes().addTo(game);
}

}  // namespace editor
