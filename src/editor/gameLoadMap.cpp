/*
 * Shows the circuits as pages of a carousel and opens the editor on the page in view. The create
 * method builds the card, its two captions and the carousel, then has selectPage run on every
 * frame to copy the carousel's page into the captions and the game's shared data. The captions
 * must exist before addPages, which sets whether they are visible.
 */
#include "editor/gameLoadMap.hpp"

#include "editor/circuitFiles.hpp"

namespace editor {
namespace {

constexpr engine::Box kCard{12, 172, 628, 682};
// Halfway between the top of the card and the drawing's backing.
constexpr double kCaptionRow = 231;

}  // namespace

void LoadMap::create() {
    view().addRect(engine::kContentSize, engine::kAtCentre);
    ribbon("CIRCUIT", 52);

    addCard();
    addPages();

    const auto create = button("bt_blue", "Create", {460, 840}, {}, {.captionSize = 45});
    create->onTouch([this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) openEditor();
    });
    backButton([this] { leaveTo("gameTitle"); });
    onFrame([this] { selectPage(); });
}

void LoadMap::addCard() {
    const auto card = view().addRoundedRect(kCard.size(), 28);
    card->moveTo(kCard.centre());
    card->gradient = game::kBlueFill;
    const auto backing = picture("pannel_02", engine::kCentre);
    backing->alpha = 0.5;
    backing->size.height = 380;

    name_ = addCaption("nome pista", 48, 400);
    made_ = addCaption("Create map", 500, 110);
}

engine::Handle<core::TextShadow> LoadMap::addCaption(std::string_view text, double left, double width) {
    auto caption = label(text, {left, kCaptionRow}, 32);
    caption->anchorx(0);
    caption->fitWidth(width);
    return caption;
}

void LoadMap::addPages() {
    core::Numbered<std::string> drawings;
    // Both lists grow together, so one page number finds a circuit's name in pages_ and its
    // drawing in the carousel.
    for (const std::string& name : loadCircuitNames(runtime())) {
        const CircuitFiles files(runtime(), name);
        pages_.append({name, files.made()});
        drawings.append(files.drawing());
    }
    const game::Carousel::Style style{.itemScale = 2.8, .shadowAlpha = 0, .arrowsHideAtEnds = false};
    carousel_ = view().add<game::Carousel>(drawings, data.pos.map, style);
    carousel_->y = engine::kCentre.y;
    // With no circuits selectPage returns early, so the captions would keep their placeholder
    // texts if they were not hidden.
    name_->visible = made_->visible = !pages_.empty();
}

void LoadMap::selectPage() {
    if (pages_.empty()) return;
    // On the next visit addPages hands this value back to the carousel.
    data.pos.map = carousel_->slide().destiny();
    data.mapSelected = carousel_->page();

    const Page& page = pages_[carousel_->page()];
    name_->text(page.name);
    made_->text(page.made ? "true" : "false");
    made_->setFillColor(page.made ? game::kGold : engine::kWhite);
}

void LoadMap::openEditor() {
    if (pages_.empty()) return;
    // An arrow may have been tapped since the last frame.
    selectPage();
    leaveTo("gameCreateMap");
}

}  // namespace editor
