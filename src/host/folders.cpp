/*
 * Finds or makes the folders that the game works in. defaultDocumentsFolder only works out a path,
 * and it takes ensureFolder to make it on the disk. The temporary folder is made by its object's
 * constructor and removed by the destructor.
 */
#include "host/folders.hpp"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace host {
namespace {

namespace fs = std::filesystem;

/// Empty when the variable is not set to an absolute path.
fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

fs::path resourceFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // Climbs until only the root is left, which has no relative part: for /opt/game/run it tries
    // /opt/game and then /opt.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "data/settings.json")) return folder;
    }
    throw std::runtime_error("there is no data/settings.json in any folder above " + program.string());
}

fs::path defaultDocumentsFolder(Profile profile) {
    fs::path data = folderFromEnvironment("XDG_DATA_HOME");
    if (data.empty()) data = folderFromEnvironment("HOME") / ".local/share";
    // folderFromEnvironment lets only absolute values through, so a relative path here means that
    // HOME gave none.
    if (data.is_relative()) throw std::runtime_error("HOME is not set: name a folder with --documents");
    return data / "velgrin" / nameOf(profile);
}

fs::path ensureFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the folder " + folder.string());
    return fs::absolute(folder);
}

TempFolder::TempFolder() {
    // mkdtemp replaces the six X's in place, so the real path is known only after the call.
    std::string name = fs::temp_directory_path() / "velgrin-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // A removal that fails is passed over, since a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace host
