#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/console.hpp"

namespace host {

/// Something that the app did to the outside world: a sound, a request, a vibration.
struct Event {
    std::string kind;
    std::map<std::string, std::string, std::less<>> fields;

    /// Empty when the event has no such field.
    std::string operator[](std::string_view field) const;

    friend bool operator==(const Event&, const Event&) = default;
};

/// The console, and beside it the log of events.
class Journal : public engine::Console {
public:
    enum class Mode {
        echo,     ///< Lines go to the standard output, and events are dropped.
        capture,  ///< Both are kept until they are taken.
    };

    using Fields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    explicit Journal(Mode mode) : mode_(mode) {}

    bool capturing() const { return mode_ == Mode::capture; }

    void printLine(std::string_view line) override;
    void note(std::string_view kind, Fields fields = {});
    /// A console line and an event, the first time that a path is named.
    void reportMissing(std::string_view path);

    std::vector<std::string> takeLines() { return std::exchange(lines_, {}); }
    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }
    /// Takes only the events of one kind.
    std::vector<Event> takeEvents(std::string_view kind);

private:
    Mode mode_;
    std::vector<std::string> lines_;
    std::vector<Event> events_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace host
