#pragma once

#include <gmock/gmock.h>

#include "engine/json.hpp"
#include "support/testGame.hpp"

namespace screens {

using Texts = std::vector<std::string>;

/// A player who is past the tutorial, with a nickname and two versions of the third model.
inline constexpr const char* kRegular = R"({
    "privacyPolicy": true, "instalation": true, "scoreUserName": "Ana", "instruction": {"active": false},
    "garage": {"car": [3, 3], "version": [1, 2]}, "car": {"selected": 3}})";

/// The game, with what the tests of the menus keep asking of it.
class MenuGame : public support::TestGame {
public:
    explicit MenuGame(const support::GameSetup& setup) : TestGame(setup) {}

    /// Starts in that scene, on `kRegular` with `changes` laid over it.
    explicit MenuGame(const char* scene, std::string_view changes = "{}")
        : TestGame({.scene = scene, .save = patched(changes)}) {
        finishEffect();
    }

    core::GameData& data() { return game().data; }
    template <class SceneType>
    SceneType& current() {
        return dynamic_cast<SceneType&>(*runtime().scenes.current());
    }
    /// What the save file holds now.
    engine::Json saved() const { return engine::Json::parse(documents.read("GameData.json")); }

    bool reaches(std::string_view name, engine::Millis limit = 30'000ms) {
        return stepUntil([&] { return scene() == name; }, limit);
    }
    /// Steps to the next scene, and says how many frames that took.
    engine::Frames framesToNextScene() {
        const auto start = frame();
        stepUntil([this, from = scene()] { return scene() != from; });
        return frame() - start;
    }

    void turnRight() { turn("bt_right.png"); }
    void turnLeft() { turn("bt_left.png"); }

    /// Lets the tutorial's hand arrive, and gives the place of its fingertip.
    engine::Vec2 fingertip() {
        wait(1600ms);
        return findImage("indicador.png").value().anchor;
    }
    bool handIsOn(std::string_view picture) { return findImage(picture).value().bounds.contains(fingertip()); }

    /// The file names of the sounds played since it was last asked.
    Texts sounds() {
        Texts names;
        for (const auto& event : events("sound")) names.push_back(std::filesystem::path(event["file"]).stem());
        return names;
    }
    /// The analytics events since it was last asked, each as "category action label".
    Texts reports() {
        Texts lines;
        for (const auto& event : events("analytics")) {
            lines.push_back(event["category"] + " " + event["action"] + " " + event["label"]);
        }
        return lines;
    }

private:
    static std::string patched(std::string_view changes) {
        auto save = engine::Json::parse(kRegular);
        save.merge_patch(engine::Json::parse(changes));
        return save.dump();
    }

    void turn(std::string_view arrow) {
        tapImage(arrow);
        wait(700ms);
    }
};

}  // namespace screens
