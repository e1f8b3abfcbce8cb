#pragma once

#include "game/menuScreen.hpp"
#include "screens/languages.hpp"

namespace screens {

/// One button for each language. There is no way on but to choose.
class LanguageSelector : public game::MenuScreen {
public:
    explicit LanguageSelector(game::Game& owner) : MenuScreen(owner, Teardown::ownOnly) {}

private:
    void create() override;
    void leaving() override;

    void addChoice(const Language& language, double y);
    void choose(std::string_view code);
};

}  // namespace screens
