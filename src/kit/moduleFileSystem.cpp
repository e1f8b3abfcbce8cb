/*
 * Picks a projects folder from the platform's name, makes it the working directory and prints how
 * that went. The constructor does this at once, and later calls extend the stored path one folder
 * at a time. Failures come back as values: the directory calls use the error-code forms of the
 * standard library and do not throw for a missing folder.
 */
#include "kit/moduleFileSystem.hpp"

#include <cstdlib>
#include <filesystem>

namespace kit {
namespace {

/// Empty on a system that has none.
std::string projectsFolder(std::string_view platformName) {
    if (platformName.starts_with("Win")) return "c:/projetos/";
    const char* home = std::getenv("HOME");
    const bool mac = platformName == "Darwin" || platformName == "Mac OS X";
    // HOME may be unset, and building a string from a null pointer is undefined, hence the test of
    // `home`.
    return mac && home ? std::string(home) + "/projetos/" : "";
}

}  // namespace

NBFS::NBFS(engine::Runtime& runtime, const engine::SystemInfo& system)
    : runtime_(runtime), projects_(projectsFolder(system.platformName)) {
    engine::Console& console = runtime.console;
    if (!system.onDevice()) console.printLine("====> Passo 1 ======");
    if (!projects_.empty()) console.printLine("====> Passo 2 ======");

    console.printLine("= 1) =================== File System Teste ====================");
    console.print("> Diretório corrente: {}", GetCurrentDirectory());
    if (ChangeDirectory(projects_)) {
        console.printLine("= 2) ================== File System Teste =====================");
        console.print("> Novo diretório: {}", GetCurrentDirectory());
    } else {
        console.printLine("= 3) ================== File System Teste =====================");
        console.print("> Erro ao trocar diretorio: {}", projects_);
    }
}

bool NBFS::SetNewPathDirectory(std::string_view folder) {
    // The path grows with each call: "a" and then "b" lead to a/b/ under the projects folder.
    projects_.append(folder).push_back('/');
    return ChangeDirectory(projects_);
}

bool NBFS::ChangeDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::current_path(path, error);
    return !error;
}

std::string NBFS::GetCurrentDirectory() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

void NBFS::MakeDirectory(const std::string& name) {
    std::error_code ignored;
    // A relative name is created in the current working directory, so an earlier change of
    // directory decides where it lands.
    std::filesystem::create_directory(name, ignored);
}

}  // namespace kit
