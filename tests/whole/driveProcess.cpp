/*
 * Runs a command as a child process and exchanges JSON lines with it over one socket, which is
 * both its standard input and output. `end` kills and reaps it and closes the socket, so `ask`
 * must come before.
 */
#include "whole/driveProcess.hpp"

#include <array>
#include <csignal>
#include <stdexcept>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace whole {

DriveProcess::DriveProcess(const std::vector<std::string>& command) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps the parent's end out of the child; the copies made by `dup2` stay open.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("no socket");
    line_ = ::fdopen(ends[0], "r");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    // Returns the error itself, not through `errno`, and searches the path, so a bare "sh" works.
    const int error = posix_spawnp(&process_, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) {
        std::fclose(line_);
        throw std::runtime_error("cannot start " + command.front());
    }
}

void DriveProcess::kill() const {
    ::kill(process_, SIGKILL);
}

int DriveProcess::end() {
    // The kept status makes a second call harmless: a reaped process number may belong to another
    // process.
    if (!status_) {
        kill();
        int status = 0;
        ::waitpid(process_, &status, 0);
        std::fclose(line_);
        status_ = status;
    }
    return *status_;
}

std::optional<nlohmann::json> DriveProcess::ask(const nlohmann::json& request) const {
    const std::string text = request.dump() + '\n';
    ::send(::fileno(line_), text.data(), text.size(), MSG_NOSIGNAL);
    std::string answer;
    for (int c = std::fgetc(line_); c != '\n'; c = std::fgetc(line_)) {
        // An answer cut off before its newline is dropped.
        if (c == EOF) return std::nullopt;
        answer += static_cast<char>(c);
    }
    return nlohmann::json::parse(answer);
}

}  // namespace whole
