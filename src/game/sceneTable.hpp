#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/game.hpp"

namespace game {

/// Which class each scene name stands for. It needs no game, so a name can be checked before start-up has begun.
class SceneTable {
public:
    template <class SceneType>
    void add(std::string name) {
        adders_[std::move(name)] = [](Game& game, const std::string& as) { game.addScene<SceneType>(as); };
    }
    bool knows(std::string_view name) const { return adders_.contains(name); }

    /// Lets that game enter each scene by its name.
    void addTo(Game& game) const {
        for (const auto& [name, addScene] : adders_) addScene(game, name);
    }

private:
    std::map<std::string, void (*)(Game&, const std::string&), std::less<>> adders_;
};

}  // namespace game
