#pragma once

#include <string>

#include "engine/runtime.hpp"

namespace kit {

/// A developer's tool for the desktop. It changes the working directory of the whole process.
class NBFS {
public:
    /// Goes into the projects folder, which macOS and Windows have, and reports on the console.
    explicit NBFS(engine::Runtime& runtime) : NBFS(runtime, runtime.device.info()) {}
    NBFS(engine::Runtime& runtime, const engine::SystemInfo& system);

    const std::string& projects() const { return projects_; }
    /// Makes a folder within the projects folder the new one, whether or not it can be entered. Says whether it could.
    bool SetNewPathDirectory(std::string_view folder);

    static bool ChangeDirectory(const std::string& path);
    static std::string GetCurrentDirectory();
    static void MakeDirectory(const std::string& name);

    /// Saves the whole screen as "teste.png" in the documents folder.
    engine::Status SaveDisplay() { return runtime_.saveScreenPng("teste.png"); }

private:
    engine::Runtime& runtime_;
    std::string projects_;
};

}  // namespace kit
