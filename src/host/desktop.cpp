/*
 * Puts the parts of a desktop together from one config and passes finished work on to the game.
 * The mixer starts on a silent output, which openSoundCard swaps for a real one when the machine
 * has it.
 */
#include "host/desktop.hpp"

#include "host/audio/openAlOutput.hpp"
#include "host/audio/silentOutput.hpp"

namespace host {

// Members are built in the order in which the class declares them: temporary_ has its path before
// folders_ takes it, and journal_ stands before the device and the network that keep a reference
// to it.
Desktop::Desktop(const DesktopConfig& config)
    : folders_{config.resources, ensureFolder(config.documents), temporary_.path()},
      journal_(config.headless ? Journal::Mode::capture : Journal::Mode::echo),
      device_(systemInfo(config.profile, config.appVersion), journal_, /*browser=*/!config.headless),
      screen_(config.resources, [this](std::string_view path) { journal_.reportMissing(path); }),
      mixer_(std::make_unique<SilentOutput>(), files_, journal_),
      network_(journal_, config.remoteService) {}

void Desktop::openSoundCard() {
    if (auto output = OpenAlOutput::onSoundCard()) {
        mixer_.setOutput(std::move(output));
    } else {
        journal_.print("There is no sound card: the game runs silent");
    }
}

void Desktop::deliverCompletions() {
    mixer_.advance();
    standIns_.deliver();
    network_.deliver();
}

}  // namespace host
