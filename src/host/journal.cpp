/*
 * Sends console lines and events where the journal's mode says, and gives events back by kind.
 * reportMissing goes through both printLine and note, after missing_ has stopped a path that was
 * named before. Taking lines or events does not clear missing_, so a path is not reported again.
 */
#include "host/journal.hpp"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace host {

std::string Event::operator[](std::string_view field) const {
    const auto found = fields.find(field);
    return found == fields.end() ? std::string() : found->second;
}

void Journal::printLine(std::string_view line) {
    if (capturing()) {
        lines_.emplace_back(line);
    } else {
        // Flushed line by line, so that the last lines are out even if the game then crashes.
        std::cout << line << '\n' << std::flush;
    }
}

void Journal::note(std::string_view kind, Fields fields) {
    if (!capturing()) return;
    Event& event = events_.emplace_back(Event{std::string(kind)});
    // If a field is given twice, the first value stays.
    for (const auto& [name, value] : fields) event.fields.emplace(name, value);
}

void Journal::reportMissing(std::string_view path) {
    if (!missing_.emplace(path).second) return;
    print("Missing or unreadable file: {}", path);
    note("missing", {{"file", path}});
}

std::vector<Event> Journal::takeEvents(std::string_view kind) {
    const auto wanted = [kind](const Event& event) { return event.kind == kind; };
    std::vector<Event> taken;
    // Order is kept: from http, missing, http, taking "http" returns the first and third and
    // leaves the second.
    std::ranges::copy_if(events_, std::back_inserter(taken), wanted);
    std::erase_if(events_, wanted);
    return taken;
}

}  // namespace host
