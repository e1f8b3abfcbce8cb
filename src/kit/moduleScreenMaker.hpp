#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/layer.hpp"
#include "kit/screenDescription.hpp"

namespace kit {

/// Builds a screen from a description file. It only notes which link was touched: its owner asks `CanRedirect`, and
/// changes the scene itself.
class ScreenManager {
public:
    struct Redirect {
        bool waiting = false;
        std::string scene;
        std::map<std::string, std::string> parameters;
        std::string linkParams;  ///< Of the link touched last, as the file has them; also when none is waiting.
    };

    /// Reads data/json/`folder`/`screenName`.json; throws engine::DataError when that cannot be done.
    ScreenManager(engine::Runtime& runtime, std::string_view screenName, std::string_view folder);

    /// Draws the screen, and starts its slides.
    void Create(engine::Group& group);
    /// Hands over the link that was touched last, once.
    Redirect CanRedirect();
    /// The linked object that was touched last, counted from 1.
    std::optional<int> btId() const { return btId_; }
    /// Captions are fixed by the description: this changes nothing.
    void ChangeTextButton(std::string_view /*text*/) {}
    void Destroy();

private:
    void draw(const ScreenObject& object);

    std::vector<ScreenObject> screen_;
    std::optional<Layer> layer_;
    std::string screenSelected_;
    std::string screenParameters_;
    std::optional<int> btId_;
};

}  // namespace kit
