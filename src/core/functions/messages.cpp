/*
 * Prints framed messages and memory notes to the console, with printRule as their shared border.
 */
#include "core/functions/messages.hpp"

namespace core {
namespace {

void printGap(engine::Console& console) {
    for (int i = 0; i < 3; ++i) console.printLine("");
}

}  // namespace

void debugMessage(engine::Console& console, std::string_view title, std::string_view text) {
    printGap(console);
    // Padding an empty text with "#" to 47 draws the rest of the line. A title of 18 letters makes
    // it 71 wide, level with printRule.
    console.print("####[{}]{:#<47}", title, "");
    console.print("### -----> [{}]", text);
    printRule(console);
    printGap(console);
}

void usedMemory(engine::Runtime& runtime, std::string_view scene, std::string_view stage) {
    if (runtime.device.info().onDevice()) return;
    printRule(runtime.console);
    // The dash appears only when a stage is given.
    runtime.console.print("### [{}{}{}] >----> Memoria Gasta : [{}]", scene, stage.empty() ? "" : " - ", stage,
                          runtime.device.memoryKilobytes());
    printRule(runtime.console);
}

void usedGpuMemory(engine::Console& console) {
    printRule(console);
    printRule(console);
}

void printRule(engine::Console& console) {
    console.print("{:#<71}", "");
}

}  // namespace core
