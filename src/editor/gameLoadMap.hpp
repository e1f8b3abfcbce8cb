#pragma once

#include "game/carousel.hpp"
#include "game/menuScreen.hpp"

namespace editor {

/// The way into the editor: its circuits, one to a page, each with whether it has been made.
/// The page is kept where the hub keeps its own, so the two move together.
class LoadMap : public game::MenuScreen {
public:
    explicit LoadMap(game::Game& owner) : MenuScreen(owner, Teardown::ownOnly) {}

private:
    struct Page {
        std::string name;
        bool made = false;
    };

    void create() override;
    void leaving() override { game.SaveGameData(); }

    void addCard();
    engine::Handle<core::TextShadow> addCaption(std::string_view text, double left, double width);
    void addPages();
    void selectPage();
    void openEditor();

    core::Numbered<Page> pages_;
    engine::Handle<game::Carousel> carousel_;
    engine::Handle<core::TextShadow> name_;
    engine::Handle<core::TextShadow> made_;
};

}  // namespace editor
