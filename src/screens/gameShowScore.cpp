/*
 * Asks for the selected circuit's score page, waits a fixed time behind a spinner, and then draws
 * what has come. create() lays out the panels and an empty list_, and lookAtAnswer() does the rest
 * in one go, from the stripes to the scrolling. Places count from 1, with the first three on the
 * podium and later ones in list_, which moves inside a clipped window.
 */
#include "screens/gameShowScore.hpp"

#include <array>

#include "core/sliders_3.hpp"
#include "screens/music.hpp"

namespace screens {
namespace {

constexpr engine::Millis kAnswerTime = 5000ms;

constexpr engine::Box kPodiumPanel{24, 265, 616, 565};
constexpr engine::Box kListWindow{24, 620, 616, 920};
constexpr double kRowStep = 50;
constexpr double kTextSize = 26;
constexpr double kFlagWidth = 44;

struct PodiumStep {
    double x;
    double top;
    engine::Color tint;
};

constexpr std::array<PodiumStep, 3> kPodium{{
    {320, 446, game::kGold},
    {128, 472, engine::Color::hex(0xD5DEEE)},
    {512, 494, engine::Color::hex(0xE0935A)},
}};
constexpr int kPodiumPlaces = kPodium.size();
constexpr int kPlacesWithoutScrolling = 9;

// Place 4 is the first row of the list, with its middle at 645, and place 9 is at 895. These six
// rows of 50 fill the window from 620 to 920, which is why kPlacesWithoutScrolling is 9.
double rowHeight(int place) {
    return kListWindow.top + (place - kPodiumPlaces - 0.5) * kRowStep;
}

std::string timeOf(const ScorePageEntry& entry) {
    return entry.score ? scoreTimeText(*entry.score) : "--.--.--";
}

}  // namespace

void ShowScore::create() {
    playMusic(music::kShop);
    background();
    sunburst({320, 186}, 0.6);
    picture("trophy", {320, 186}, 0.68);
    ribbon(game.circuit().track);
    // The button gets its action in lookAtAnswer(), while the back key leads out from the start.
    back_ = backButton();

    panel(kPodiumPanel);
    panel(kListWindow);
    auto window = view().addGroup();
    // The clip belongs to the outer group and the scrolling to the inner one, so the window stays
    // put while the rows move through it.
    window->clip = kListWindow;
    list_ = window->addGroup();
    picture("painelShowScore", kPodiumPanel.centre());
    picture("painelShowScore", kListWindow.centre());

    game.leaderboard.ClearShowScore();
    game.leaderboard.GetScorePage(game.circuit().scoreID);
    // The answer is looked at once, so a page that arrives after kAnswerTime is not drawn on this
    // visit.
    after(kAnswerTime, [this] { lookAtAnswer(); });
    showSpinner({0, -60});
    onBackKey([this] { leaveTo("gameSelectMap"); });
}

void ShowScore::lookAtAnswer() {
    const bool answered = game.leaderboard.ScorePageLoaded();
    const auto places = parseScorePage(answered ? game.leaderboard.GetScorePageContent() : "");
    // Comes ahead of the rows, so that the stripes lie beneath them.
    addStripes(places.size());
    for (int place = 1; place <= places.size(); ++place) {
        place <= kPodiumPlaces ? addPodiumPlace(place, places[place]) : addRow(place, places[place]);
    }
    if (places.empty()) explainEmptyPage(answered);
    game.spinner->cancel();
    makeScrollable(places.size());
    back_->onTap([this] { leaveTo("gameSelectMap"); });
}

void ShowScore::explainEmptyPage(bool answered) {
    const engine::Vec2 middle = kPodiumPanel.centre();
    // An answer without places, or no answer despite a connection, is reported as no data. The
    // advice about the internet is kept for when both are missing.
    if (answered || runtime().network.connected()) {
        label("No data available", middle, 38);
    } else {
        view().addText("you are disconnected or have a problem with your internet, please check.",
                       {.font = game.fonts.path, .size = 32, .wrapWidth = 450}, {.x = middle.x, .y = middle.y});
    }
}

void ShowScore::addPodiumPlace(int place, const ScorePageEntry& entry) {
    const auto [x, top, tint] = kPodium[place - 1];
    // The step hangs from its top edge and ends 14 above the bottom of the panel, so a smaller top
    // makes a taller step: 105 for first place, 79 for second and 57 for third.
    auto step = view().addRoundedRect({184, kPodiumPanel.bottom - 14 - top}, 12, {.x = x, .y = top, .anchorY = 0});
    step->gradient = {engine::Color::hex(0x2A5CB8), engine::Color::hex(0x16295A)};
    step->stroke = {2, tint};

    addText(view(), entry.Nick, {x, top - 146}, 180, tint);
    view().addImage("data/graphic/score/medal_09.png", {.x = x, .y = top - 64});
    label(std::to_string(place), {x + 1, top - 68}, 40);
    addFlag(view(), entry, {x + 68, top - 72});
    addText(view(), timeOf(entry), {x - 29, top + 30}, 106);
    addCar(view(), entry, {x + 57, top + 28});
}

void ShowScore::addRow(int place, const ScorePageEntry& entry) {
    const double y = rowHeight(place);
    // Anchor 1 puts the right edge at x, so that numbers of one and two digits line up on the
    // right.
    addText(*list_, std::to_string(place), {88, y + 2}, 50, game::kPaleBlue)->anchorx(1);
    addFlag(*list_, entry, {126, y});
    addText(*list_, entry.Nick, {164, y + 2}, 226)->anchorx(0);
    addText(*list_, timeOf(entry), {524, y + 2}, 124, game::kGold)->anchorx(1);
    addCar(*list_, entry, {568, y});
}

// They run on under the places that nobody has taken yet.
void ShowScore::addStripes(int places) {
    // Takes every second row from place 5 on. Up to nine places give stripes at 5, 7 and 9, and
    // twelve places add one at 11.
    for (int place = kPodiumPlaces + 2; place <= std::max(places, kPlacesWithoutScrolling); place += 2) {
        list_->addRoundedRect({576, kRowStep - 6}, 18, {.x = 320, .y = rowHeight(place)}, game::kBlue.withAlpha(0.16));
    }
}

void ShowScore::makeScrollable(int places) {
    // Twelve places give 3 * 50 = 150 of travel. Nine or fewer give 0, since max() keeps the range
    // from turning negative.
    const double range = std::max(0, places - kPlacesWithoutScrolling) * kRowStep;
    auto area = view().add<core::Sliders3>();
    area->setArea({320, 780}, {620, 330});
    area->setStylus(core::Sliders3::Style::paged);
    area->fixBorder(true);
    area->setLimits(0, range);
    onFrame([this, area] { list_->y = area->sliderY(); });
}

engine::Handle<core::TextShadow> ShowScore::addText(engine::Group& group, std::string_view text, engine::Vec2 at,
                                                    double maxWidth, engine::Color color) const {
    auto made = core::newText(group, text, at, game.fonts.path, kTextSize);
    made->setFillColor(color);
    made->fitWidth(maxWidth);
    return made;
}

void ShowScore::addFlag(engine::Group& group, const ScorePageEntry& entry, engine::Vec2 at) const {
    if (entry.country.empty()) return;
    auto flag = group.addImage(fmt::format("data/graphic/score/flags/{}.png", entry.country), {.x = at.x, .y = at.y});
    // A picture without width would mean a division by zero, so it is left unscaled. One that is
    // 88 wide gets a scale of 0.5.
    if (flag->width() > 0) flag->setScale(kFlagWidth / flag->width());
}

void ShowScore::addCar(engine::Group& group, const ScorePageEntry& entry, engine::Vec2 at) const {
    // An entry may come without a car, and its place is then drawn without one.
    if (!entry.idCar) return;
    group.addImage(game.catalogue.picture(*entry.idCar), {.x = at.x, .y = at.y, .scale = 0.48, .rotation = 90});
}

}  // namespace screens
