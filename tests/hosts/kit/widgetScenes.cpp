/*
 * Shows the kit's widgets at work: a paged scroller, a long text panel, a joystick in two modes, a
 * menu read from data, and a chart in two modes. Each scene sets its widget up in `create` and
 * then feeds it touches, asks it for its state once a frame, or both. The widgets hold their own
 * position or direction, and the scenes copy it to cars, groups and labels. The menu scene is the
 * hub: the others lead back to it, and it passes on the page that the scroller opens with.
 */
#include "core/functions/angles.hpp"
#include "core/functions/texts.hpp"
#include "engine/utf8.hpp"
#include "hosts/kit/scenes.hpp"
#include "kit/joyStick.hpp"
#include "kit/moduleGraphicStatistic.hpp"
#include "kit/moduleScreenMaker.hpp"
#include "kit/sliders.hpp"
#include "kit/windows.hpp"
#include "online/moduleDataStatistic.hpp"

namespace hosts {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;

/// Four cars, a page each. The scene's parameter is the page to open on.
class SlidersScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    static constexpr int kPages = 4;

    void create() override {
        background();
        heading("SCROLLER");
        const auto pages = view().addGroup();
        for (int page = 1; page <= kPages; ++page) addPage(*pages, page);
        // Made in the scene and not in `pages`, so it stays put while the pages slide.
        const auto counter = label("", {320, 800}, 32, game::kPaleBlue);

        sliders_.SetLimits(kPages * engine::kContentWidth, kit::Sliders::Mode::paged);
        // Page 1 lies at 0 and page 2 one width to the left, at minus one width. A parameter that
        // is absent or not a number opens page 1.
        sliders_.SetPosition((1 - core::toWholeNumber(parameter()).value_or(1)) * engine::kContentWidth);
        sliders_.SetMarkPage(50, 870);
        sliders_.SetColorForeground(110, 140, 200);
        sliders_.SetColorBackground(255, 201, 51);
        sliders_.SetMarkBar();

        onTouch([this](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began) sliders_.Began(touch);
            if (touch.phase == TouchPhase::moved) sliders_.Moved(touch);
            // Asks whether the finger is still held instead of naming a phase, so that a touch
            // which ends in another way also releases the scroller.
            if (!touch.held()) sliders_.Ended(touch);
        });
        onFrame([=, this] {
            // The offset moves the whole group at once. `Update` comes first, so that the counter
            // shows the page of this same frame.
            pages->x = sliders_.Update();
            counter->text(fmt::format("PAGE {} OF {}", sliders_.GetPage(), kPages));
        });
    }

    void addPage(engine::Group& pages, int page) {
        const int model = 8 * page;
        // The middle of the page, measured from the start of the group: half a width for page 1,
        // one and a half for page 2.
        const double x = (page - 0.5) * engine::kContentWidth;
        pages.addImage(game::guiPicture("turntable"), {.x = x, .y = 400, .scale = 1.2});
        pages.addImage(car(model), {.x = x, .y = 400, .scale = 2.4, .rotation = 30});
        // Moved from the scene into the group, or the name would stand still while its car slides
        // away.
        pages.insert(*label(engine::utf8::upper(game.catalogue.cars[model].name), {x, 690}, 56));
    }

    kit::Sliders sliders_{view(), "horizontal"};
};

/// A page of rules that is longer than its panel.
class WindowsScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    void create() override {
        background();
        // Just the way back, without the ribbon that `heading` adds, since the panel carries a
        // title of its own.
        backTo("hostScreenMaker");
        panel_.setFont(game.fonts.path, 30);
        panel_.Create("HOW TO RACE", {40, 170}, {560, 700});
        panel_.setAlphaBackGround(0.5);

        addChapter("THE LAP", {"A race is one lap against the clock,", "on a road shared with eight other",
                               "cars. One of them is your rival, and", "will not let you by."});
        addChapter("FUEL", {"The tank runs down as you drive, so", "pick up every can that you can reach.",
                            "When it is dry, the race is lost."});
        addChapter("HAZARDS", {"Oil and water lie on the asphalt, and", "cost you the speed you have built up.",
                               "Steer round them early."});
        addChapter("THE BONUS", {"Near misses, overtakes, hearts and", "the fuel that is left turn into coins",
                                 "at the chequered line."});
        panel_.Add("image", game::guiPicture("trophy"), {0, 780});
        // Scale, colour, alpha and centring apply to the item added last, so each of these calls
        // must directly follow its `Add` or `AddTextBox`.
        panel_.setScale(0.6);
        panel_.CenterX();
        panel_.Add("rect", "", {0, 860}, {220, 4});
        panel_.setFillColor(255, 201, 51);
        panel_.CenterX();
        panel_.Add("string", "Good luck!", {280, 900});
        panel_.AddTextBox({"See you on the grid."});
        panel_.setAlpha(0.6);
        panel_.CenterX();

        // The panel follows its slider only through this call, once in each frame.
        onFrame([this] { panel_.UpDateSlider(); });
    }

    void addChapter(const std::string& title, const std::vector<std::string>& lines) {
        // Set again for each title, because the chapter before it left the system font in force
        // for its lines.
        panel_.setFont(game.fonts.path, 30);
        panel_.AddTextBox({"", title});
        panel_.setFillColor(255, 201, 51);
        panel_.setFont(engine::kSystemFont, 30);
        panel_.AddTextBox(lines);
        // Follows the lines at once, so that it works on them and not on the title.
        panel_.Justification();
    }

    // Declared before `panel_`, which takes it when it is built.
    double sliderY_ = 0;
    kit::Windows panel_{view(), sliderY_};
};

/// A car that the stick drives round a yard.
template <kit::Stick::Mode kMode>
class StickScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    // Limits for the centre of the car. They lie 66 inside the panel on all four sides, for
    // instance 24 + 66 = 90, which leaves room for the picture.
    static constexpr engine::Box kYard{90, 190, 550, 550};

    void create() override {
        background();
        heading(kMode == kit::Stick::Mode::analog ? "ANALOG STICK" : "EIGHT WAYS");
        panel({24, 124, 616, 616});
        // (320, 370) is the middle of the yard.
        car_ = view().addImage(car(10), {.x = 320, .y = 370});

        stick_.create(kMode);
        stick_.setSpeed(5);
        direction_ = label("", {460, 780}, 40);
        combo_ = label("NO COMBO YET", {460, 850}, 32, game::kGold);
        onFrame([this] { drive(); });
    }

    void drive() {
        const engine::Vec2 speed = stick_.getSpeed();
        car_->x = std::clamp(car_->x + speed.x, kYard.left, kYard.right);
        car_->y = std::clamp(car_->y + speed.y, kYard.top, kYard.bottom);
        // At rest there is no direction to turn to, so the car keeps its last heading. The
        // pictures are nose up, so a push to the right, at angle 0, needs 90.
        if (speed != engine::Vec2{}) car_->rotation = core::CalcAngle({}, speed) + 90;

        direction_->text(stick_.getDirection().empty() ? "at rest" : stick_.getDirection());
        // The label is written when a combo is there and otherwise left alone, so the latest combo
        // stays on show.
        if (const auto combo = stick_.getSequence()) combo_->text(fmt::format("COMBO {}", *combo));
    }

    kit::Stick stick_{view()};
    engine::Handle<engine::Image> car_;
    engine::Handle<core::TextShadow> direction_;
    engine::Handle<core::TextShadow> combo_;
};

/// A menu that is all in data/json/kit/sample.json.
class ScreenMakerScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    void create() override {
        screen_.Create(view());
        onFrame([this] {
            // Asked once a frame, since the menu does not call back: a tapped link waits here
            // until it is taken up.
            auto link = screen_.CanRedirect();
            // The page becomes the parameter of the next scene, which is how the scroller learns
            // where to open.
            if (link.waiting) leaveTo(link.scene, link.parameters["page"]);
        });
    }

    kit::ScreenManager screen_{runtime(), "sample", "kit"};
};

/// Ten days of made-up use from the usage store, today at the right.
template <kit::Bar::Mode kMode>
class ChartScene : public KitScene {
public:
    using KitScene::KitScene;

private:
    static constexpr int kDays = 10;

    void create() override {
        background();
        heading("RACES PER DAY");
        panel({24, 150, 616, 850});
        label(kMode == kit::Bar::Mode::bar ? "Touch the foot of a bar" : "Touch a dot", {320, 895}, 28,
              game::kPaleBlue);

        online::DataStatistic usage(runtime());
        // Has to run before the query below, which reads the made-up days from the store.
        usage.simulationPLay();
        online::UsageSeries series = usage.getDataGraphics(kDays);
        // The series starts with today, and bars are added from left to right, so it is turned
        // round to end with today.
        std::ranges::reverse(series.result);

        chart_.SetFont(game.fonts.path);
        chart_.Create({44, 170}, {560, 640}, kMode);
        // The highest count and the number of days set the scale, so they are given before the
        // first bar.
        chart_.Properties(series.maxValue, kDays);
        for (const online::UsageDay& day : series.result) {
            chart_.Add(day.count, fmt::format("{} {}", day.dia, day.mes), 60);
        }
        // Called when the last day has been added, so that it covers the complete series.
        chart_.ShowPoints();
        onTouch([this](const TouchEvent& touch) { chart_.ViewValueBar(touch); });
    }

    kit::Bar chart_{view()};
};

}  // namespace

void addKitWidgetScenes(game::SceneTable& scenes) {
    scenes.add<SlidersScene>("hostSliders");
    scenes.add<WindowsScene>("hostWindows");
    // The mode is a template argument, so each mode is a type of its own and needs a name of its
    // own.
    scenes.add<StickScene<kit::Stick::Mode::analog>>("hostStick");
    scenes.add<StickScene<kit::Stick::Mode::eightWay>>("hostStickEightWay");
    scenes.add<ScreenMakerScene>("hostScreenMaker");
    scenes.add<ChartScene<kit::Bar::Mode::bar>>("hostBarChart");
    scenes.add<ChartScene<kit::Bar::Mode::line>>("hostLineChart");
}

}  // namespace hosts
