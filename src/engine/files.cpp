#include "engine/files.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

Status outcome(std::string_view name, std::error_code error) {
    return {error ? std::string(name) + ": " + error.message() : ""};
}

Status refused(std::string_view name) {
    return {std::string(name) + ": not a file that may be used in this folder"};
}

std::error_code writeToDisk(const fs::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : lastError();
}

}  // namespace

std::optional<fs::path> Files::path(Folder folder, std::string_view name) const {
    const fs::path relative(name);
    const bool escapes =
        relative.has_root_path() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (escapes || !relative.has_filename() || relative.filename() == "." || name.find('\0') != name.npos) {
        return std::nullopt;
    }
    switch (folder) {
        case Folder::resources: return folders_.resources / relative;
        case Folder::documents: return folders_.documents / relative;
        case Folder::temporary: return folders_.temporary / relative;
    }
    return std::nullopt;
}

std::optional<fs::path> Files::writablePath(Folder folder, std::string_view name) const {
    return folder == Folder::resources ? std::nullopt : path(folder, name);
}

Status Files::probe(Folder folder, std::string_view name) const {
    const auto source = path(folder, name);
    if (!source) return refused(name);
    std::error_code error;
    if (fs::is_directory(*source, error)) return outcome(name, std::make_error_code(std::errc::is_a_directory));
    const File file(std::fopen(source->c_str(), "rb"));
    return file ? Status{} : outcome(name, lastError());
}

std::optional<std::string> Files::read(Folder folder, std::string_view name) const {
    const auto source = path(folder, name);
    if (!source) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*source, error);
    const File file(error ? nullptr : std::fopen(source->c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

Status Files::write(Folder folder, std::string_view name, std::string_view content) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    const fs::path draft = target->string() + ".tmp";

    std::error_code error;
    fs::create_directories(target->parent_path(), error);
    if (!error) error = writeToDisk(draft, content);
    if (!error) fs::rename(draft, *target, error);
    if (error) unlink(draft.c_str());
    return outcome(name, error);
}

Status Files::remove(Folder folder, std::string_view name) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    return unlink(target->c_str()) == 0 ? Status{} : outcome(name, lastError());
}

Status Files::keepAsBad(Folder folder, std::string_view name) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    std::error_code error;
    fs::rename(*target, target->string() + ".bad", error);
    return outcome(name, error);
}

}  // namespace engine
