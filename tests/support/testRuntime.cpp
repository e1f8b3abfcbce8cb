#include "support/testRuntime.hpp"

namespace support {

TestRuntime::TestRuntime(const RuntimeSetup& setup)
    : platform_(
          {.profile = setup.profile, .resources = setup.resources, .documents = documents.path(), .appVersion = "1.0"}),
      runtime_(platform_, setup.seed) {}

}  // namespace support
