/*
 * Answers questions about the machine and opens links outside the game. Uptime, memory and ids are
 * worked out afresh on each call, while the locale is stored and changed by setLocale. openUrl
 * notes the URL first, whatever comes of it, and hands it to launchBrowser only if its scheme is
 * listed and a browser is allowed. The process ids kept there let a later launch collect openers
 * that have ended.
 */
#include "host/device.hpp"

#include <array>
#include <cstring>
#include <fstream>
#include <random>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

/// The opener would also take an option or a local file, and start whatever program belongs to it.
bool isLink(std::string_view url) {
    constexpr std::array kSchemes{"https://", "http://", "mailto:", "market://", "itms-apps://"};
    return std::ranges::any_of(kSchemes, [url](const char* scheme) { return url.starts_with(scheme); });
}

}  // namespace

Device::Device(engine::SystemInfo info, Journal& journal, bool browser)
    : info_(std::move(info)), journal_(journal), browser_(browser) {}

std::chrono::microseconds Device::uptime() const {
    // The steady clock is not moved by changes to the calendar, neither the system's nor that of
    // setDate.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started_);
}

double Device::memoryKilobytes() const {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The file counts in pages: 2,560 resident pages of 4,096 bytes give 10,240 kilobytes. If it
    // cannot be read, the result is 0.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

std::string Device::newUuid() {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr std::string_view kVariants = "89AB";
    std::random_device source;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : uuid) {
        // A digit put here is never 'y', so the next test leaves it alone. The fixed 4 is the
        // version, and y the variant of a random UUID.
        if (place == 'x') place = kDigits[source() % kDigits.size()];
        if (place == 'y') place = kVariants[source() % kVariants.size()];
    }
    return uuid;
}

void Device::openUrl(std::string_view url) {
    journal_.note("openUrl", {{"url", url}});
    if (!isLink(url)) {
        journal_.print("Not a link that can be opened: \"{}\"", url);
    } else if (browser_) {
        launchBrowser(std::string(url));
    }
}

void Device::launchBrowser(std::string url) {
    // An opener may stay as long as the browser does, so earlier ones are collected now and never waited for.
    std::erase_if(launched_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    // The system call wants writable, null-terminated text, which is why the URL comes in as a
    // string of its own.
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener may outlive the game, so it must not inherit the game's open files and sockets:
    // all from 3 up are closed in it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t opener = 0;
    // The error is the return value here, not errno.
    const int error = posix_spawnp(&opener, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error == 0) {
        launched_.push_back(opener);
    } else {
        journal_.print("Could not open {} with {}: {}", url, program, std::strerror(error));
    }
}

void Device::setLocale(std::string language, std::string country) {
    info_.language = std::move(language);
    info_.country = std::move(country);
}

}  // namespace host
