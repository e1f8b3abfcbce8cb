#pragma once

#include <string>

#include "core/numbered.hpp"
#include "core/trackFile.hpp"
#include "engine/keptFile.hpp"
#include "engine/runtime.hpp"

namespace editor {

/// The names of the circuits that the editor offers. A list that does not read is reported, and has none.
core::Numbered<std::string> loadCircuitNames(engine::Runtime& runtime);

/// The files that one name stands for. Whatever goes wrong with them is said on the console.
class CircuitFiles {
public:
    CircuitFiles(engine::Runtime& runtime, std::string name)
        : runtime_(runtime), name_(std::move(name)), track_(runtime, name_ + ".json", core::kLargestTrackFile) {}

    /// The resource that the circuit is traced over.
    std::string drawing() const { return "data/graphic/circuitMap/" + name_ + ".png"; }

    /// Something stands at the track file's name, whether it reads or not.
    bool trackExists() const;
    /// Its track file reads, and is long enough to count as a circuit.
    bool made() const;

    /// A part of the start pose that the file lacks is that of `current`. A file that does not read is set aside, and
    /// gives an empty circuit; so does one that cannot be read, which is then left where it stands and never saved
    /// over.
    core::TrackFile load(const core::TrackFile& current);
    void save(const core::TrackFile& track) const;
    /// Makes none of a track that has no segment.
    void saveThumbnail(const core::TrackFile& track) const;

private:
    void report(const engine::Status& saved) const;

    engine::Runtime& runtime_;
    std::string name_;
    engine::KeptFile track_;
};

}  // namespace editor
