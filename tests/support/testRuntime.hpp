#pragma once

#include "drive/controls.hpp"
#include "support/tempFolder.hpp"

namespace support {

struct RuntimeSetup {
    host::Profile profile = host::Profile::android;
    std::uint64_t seed = 1;
    /// The folder that holds data/; another one lets a test bring its own files.
    std::filesystem::path resources = host::resourceFolder();
};

/// A run time with no game on it, and an empty documents folder.
class TestRuntime : public drive::Controls {
public:
    explicit TestRuntime(const RuntimeSetup& setup = {});

    engine::Runtime& runtime() override { return runtime_; }
    host::Desktop& platform() override { return platform_; }
    engine::Group& stage() { return runtime_.stage(); }

    const TempFolder documents;

private:
    host::Desktop platform_;
    engine::Runtime runtime_;
};

}  // namespace support
