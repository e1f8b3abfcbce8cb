/*
 * Reads the list of circuit names and handles the track and thumbnail that belong to one name.
 * Reading goes from the kept file's text through the track parser, and writing goes the other way.
 * Errors end here as console lines, so callers get an empty or false result and need no catch.
 */
#include "editor/circuitFiles.hpp"

#include "core/functions/files.hpp"
#include "editor/tracing.hpp"
#include "engine/json.hpp"

namespace editor {
namespace {

using engine::Folder;

constexpr std::string_view kListFile = "data/json/circuit/list.json";
constexpr int kLongestUnmadeTrack = 1000;
constexpr double kThumbnailScale = 0.3;
constexpr double kThumbnailDotRadius = 3;

// A bare number such as 12 becomes the name "12". An entry of another kind gives an empty name but
// keeps its place, so the names after it do not shift.
std::string nameIn(const engine::Json& entry) {
    return entry.is_number() ? entry.dump() : engine::valueAs<std::string>(entry).value_or("");
}

}  // namespace

core::Numbered<std::string> loadCircuitNames(engine::Runtime& runtime) {
    core::Numbered<std::string> names;
    try {
        const engine::Json list = core::LoadJson(runtime.files, kListFile);
        if (!list.is_array()) throw engine::DataError(kListFile, "a list of names is expected");
        for (const engine::Json& entry : list) names.append(nameIn(entry));
    } catch (const engine::DataError& error) {
        runtime.console.printLine(error.what());
    }
    return names;
}

// Not `fileExists`: a file that cannot be opened is still somebody's work.
bool CircuitFiles::trackExists() const {
    return runtime_.files.probe(Folder::documents, track_.name()).cause != std::errc::no_such_file_or_directory;
}

bool CircuitFiles::made() const {
    engine::Status why;
    const auto text = track_.peek(why);
    if (!text) {
        // A circuit that has not been traced yet is an ordinary case and stays silent; other
        // causes are printed.
        if (why.cause != std::errc::no_such_file_or_directory) runtime_.console.printLine(why.error);
        return false;
    }
    try {
        // A track of 1000 segments does not count as made yet; one of 1001 does.
        return core::TrackFile::parse(*text, track_.name(), {}).points() > kLongestUnmadeTrack;
    } catch (const engine::DataError& error) {
        runtime_.console.printLine(error.what());
        return false;
    }
}

core::TrackFile CircuitFiles::load(const core::TrackFile& current) {
    const auto text = track_.read();
    if (!text) return {};
    try {
        return core::TrackFile::parse(*text, track_.name(), current);
    } catch (const engine::DataError& error) {
        runtime_.console.printLine(error.what());
        (void)track_.setAside();
        return {};
    }
}

void CircuitFiles::save(const core::TrackFile& track) const {
    report(track_.write(track.text()));
}

void CircuitFiles::saveThumbnail(const core::TrackFile& track) const {
    // An empty track would leave the group without a child for `front` below.
    if (track.points() == 0) return;
    const auto dots = runtime_.stage().addGroup();
    // The picture starts from the centre whatever the track's x and y are; only its angle is kept.
    // Lengths shrink by 0.3, so a segment of 10 sets its dot 3 from the one before.
    Pose pose{engine::kCentre, track.angle};
    for (int i = 0; i < track.points(); ++i) {
        pose = pose.after(track.fator[i], track.speed[i] * kThumbnailScale);
        dots->addCircle(kThumbnailDotRadius, {}, i == 0 ? engine::kBlack : engine::kWhite)->moveTo(pose.point);
    }
    // Its neighbours would cover the dot that marks the start.
    dots->children().front()->toFront();
    report(runtime_.savePng(*dots, name_ + ".png"));
    // The group was put on the stage only to be drawn into the file, and would stay on screen
    // without this.
    dots.remove();
}

void CircuitFiles::report(const engine::Status& saved) const {
    if (!saved) runtime_.console.print("Could not save {}", saved.error);
}

}  // namespace editor
