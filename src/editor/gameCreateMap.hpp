#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "core/switch.hpp"
#include "editor/circuitFiles.hpp"
#include "editor/tracingView.hpp"
#include "game/menuScreen.hpp"

namespace editor {

/// The circuit editor: a centre line is traced over a drawing with the keyboard. Leaving does not save.
class CreateMap : public game::MenuScreen {
public:
    explicit CreateMap(game::Game& owner) : MenuScreen(owner, Teardown::ownOnly) {}

private:
    /// The keys that repeat while AUTO is on. Of several that are held, only the first here acts.
    static constexpr std::array<std::string_view, 5> kRepeatingKeys{"space", "deleteForward", "r", "up", "down"};

    void create() override;

    void addSheet();
    void addTools();

    void update();
    void hearKey(const engine::KeyEvent& key);
    void act(std::string_view key);
    void rotate();

    void load();
    void autosave();
    void applyAutosaveSwitch();
    void printFramed(std::initializer_list<std::string_view> lines);

    std::optional<CircuitFiles> files_;
    Tracing tracing_;
    std::bitset<kRepeatingKeys.size()> held_;
    engine::Timer autosaveTimer_;

    std::optional<TracingView> tracingView_;
    engine::Handle<engine::Text> status_;
    engine::Handle<engine::Image> drawing_;
    core::Switch auto_{view()};
    core::Switch autosave_{view()};
    core::Switch rotateImage_{view()};
};

}  // namespace editor
