#include "common/openFiles.hpp"

#include <algorithm>
#include <limits>

#include <sys/resource.h>

namespace common {
namespace {

constexpr int kFilesOfTheGame = 256;  ///< Far more than it holds at once.
constexpr int kUsualLimit = 1024;     ///< Of a desktop, taken when the system does not say.

}  // namespace

bool raiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

int openFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return kUsualLimit;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

int serviceConnections(int openFileLimit) {
    // Under a small limit, the game keeps three quarters.
    return std::max(openFileLimit - kFilesOfTheGame, openFileLimit / 4);
}

}  // namespace common
