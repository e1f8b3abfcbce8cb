#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/numbered.hpp"
#include "core/textShadow.hpp"
#include "engine/keptFile.hpp"
#include "engine/runtime.hpp"
#include "engine/textField.hpp"

namespace online {

/// A table of best times for three levels of difficulty, kept on the device. Lower is better.
/// A game calls `createList`, `addValueField` and `viewList`, and then polls `quit`.
class hiScore {
public:
    static constexpr int kLevels = 3;

    struct Entry {
        std::string name;
        double value = 0;  ///< Seconds.

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// The slots that are shown, and after them a spare: it takes each candidate, and keeps whatever dropped out.
    using Level = core::Numbered<Entry>;

    /// Where the last reported time landed.
    struct Risk {
        int pos = 0;
        bool enable = false;  ///< It entered the table.

        friend bool operator==(Risk, Risk) = default;
    };

    struct TimeText {
        std::string minutes;
        std::string seconds;
    };

    /// The table's words in the player's language.
    struct Texts {
        std::string tempo;
    };

    /// Its file is `fileName` + ".json" in the documents folder.
    hiScore(engine::Runtime& runtime, const std::string& fileName, Texts translate);
    ~hiScore() { destroy(); }

    static std::string digito(double number);
    static TimeText display(double time);

    /// Makes a table that shows that many times, from its file if there is one.
    void createList(int shown);
    void LoadGameData();
    void checkSaveStateIntegrity();
    void saveGameData() const;
    void resetData();
    void ordenaBolha();
    const core::Numbered<Level>& getValue() const { return saveData_; }

    /// Reports a time; one of 0 or less enters no table. Throws std::invalid_argument for a level that the list lacks.
    void addValueField(int level, double time);
    void getRisk(double time);
    Risk getRiskPos() const { return risk_; }

    /// An empty font is the system's, and a size of 0 the usual one.
    void loadFont(std::string font, double size);
    /// Draws the level of the reported time with its first row's left end at (x, y), and asks a new entry's name.
    /// Throws std::logic_error before any time is reported.
    void viewList(double x, double y, engine::Group& group);
    /// The table needs nothing more from the player.
    bool quit() const { return sair_; }
    void destroy();

private:
    using Label = engine::Handle<core::TextShadow>;

    void fillWithDefaults();
    Level& currentLevel();

    // These are in hiScoreView.cpp.
    Label addLabel(std::string_view text, engine::Vec2 at) const;
    void drawReportedTime() const;
    core::Numbered<Label> drawRows(const Level& level) const;
    void askName(engine::Group& group, const Label& name);
    void clearView();

    engine::Runtime& runtime_;
    std::string fileName_;
    std::optional<engine::KeptFile> file_;  ///< Sized by `createList`.
    Texts translate_;
    int max_ = 0;
    core::Numbered<Level> saveData_;
    int dificult_ = 0;
    double atual_ = 0;
    Risk risk_;
    bool sair_ = false;

    std::string pathFont_;
    double sizeFont_ = 0;
    engine::Handle<engine::Group> win_;
    engine::Handle<engine::TextField> fieldName_;
};

}  // namespace online
