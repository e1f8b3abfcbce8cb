#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `new`. The difference of two readings tells what lay between them.
std::size_t allocations();

}  // namespace bench
