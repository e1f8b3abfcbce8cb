#pragma once

#include "core/functions/files.hpp"

// The two checks for a file are the helper library's.
namespace retired {

using core::fileExists;
using core::reportFileExists;

}  // namespace retired
