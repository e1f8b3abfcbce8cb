#include "editor/gameLoadMap.hpp"

#include "editor/circuitFiles.hpp"

namespace editor {
namespace {

constexpr engine::Vec2 kRibbon{372, 58};
constexpr engine::Vec2 kPanel{320, 460};
constexpr double kCaptionRow = 214;

}  // namespace

void LoadMap::create() {
    view().addRect(engine::kContentSize, engine::kAtCentre);
    view().addImage(game::guiPicture("ribbon"))->moveTo(kRibbon);
    label("CIRCUIT", kRibbon, 52);

    view().addImage(game::guiPicture("pannel_02"), {.x = kPanel.x, .y = kPanel.y, .alpha = 0.5})->size.height = 620;
    name_ = label("nome pista", {60, kCaptionRow}, 32);
    name_->anchorx(0);
    name_->fitWidth(380);
    made_ = label("Create map", {500, kCaptionRow}, 32);
    made_->anchorx(0);
    made_->fitWidth(100);
    addPages();

    const auto create = view().add<game::Button>(game::guiPicture("bt_blue"), "", "");
    create->moveTo({496, 868});
    core::newText(*create, "Create", engine::Vec2{}, game.fonts.path, 45);
    create->onTouch([this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) openEditor();
    });
    backButton([this] { leaveTo("gameTitle"); });
    onFrame([this] { selectPage(); });
}

void LoadMap::addPages() {
    core::Numbered<std::string> drawings;
    for (const std::string& name : loadCircuitNames(runtime())) {
        const CircuitFiles files(runtime(), name);
        pages_.append({name, files.made()});
        drawings.append(files.drawing());
    }
    const game::Carousel::Style style{.itemScale = 2.8, .shadowAlpha = 0, .arrowsHideAtEnds = false};
    carousel_ = view().add<game::Carousel>(drawings, data.pos.map, style);
    carousel_->y = engine::kCentre.y;
    name_->visible = made_->visible = !pages_.empty();
}

void LoadMap::selectPage() {
    if (pages_.empty()) return;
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
