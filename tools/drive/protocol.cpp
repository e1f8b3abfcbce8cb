/*
 * Turns lines of JSON into calls on the driver, and their results into lines of JSON. For each
 * line, serve has respond build an Exchange, which parses the request, picks a handler by its "do"
 * field and runs it. Handlers that yield data write it into the answer, which they share with
 * respond by reference. A standard exception on the way replaces that answer with an error, and in
 * both cases respond then adds the driver's present state.
 */
#include "drive/protocol.hpp"

#include <istream>
#include <ostream>

#include "drive/driver.hpp"
#include "engine/json.hpp"

namespace drive {
namespace {

using engine::Json;

template <class T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

// The order of the tests matters: bool is itself an integral type, so it has to be caught before
// the whole numbers.
template <class T>
constexpr const char* kTypeName = std::same_as<T, bool>    ? "true or false"
                                  : std::integral<T>       ? "a whole number"
                                  : std::floating_point<T> ? "a number"
                                                           : "a text";

/// The fields of a request, checked as they are read.
class Request {
public:
    // Text that does not parse becomes null, which is not an object, so broken JSON and a bare 5
    // meet the same refusal.
    explicit Request(std::string_view line) : json_(engine::parseJson(line).value_or(nullptr)) {
        if (!json_.is_object()) throw Refusal("a request is one JSON object on one line");
    }

    template <class T>
    std::optional<T> optional(std::string_view field) const {
        // Only an absent field gives nullopt. One that is present but cannot be read as T is
        // refused, not replaced by the caller's default.
        return json_.contains(field) ? std::optional(required<T>(field)) : std::nullopt;
    }

    template <class T>
    T required(std::string_view field) const {
        const auto value = engine::memberAs<T>(json_, field);
        if (!value) throw Refusal(fmt::format("\"{}\" must be {}", field, kTypeName<T>));
        return *value;
    }

    template <class T>
    T choice(std::string_view field, Names<T> names) const {
        const auto given = required<std::string>(field);
        for (const auto& [name, value] : names) {
            if (name == given) return value;
        }
        throw Refusal(fmt::format("\"{}\" cannot be \"{}\"", field, given));
    }

private:
    Json json_;
};

Json toJson(const Shown& shown) {
    const auto& [left, top, right, bottom] = shown.bounds;
    Json json{{"kind", shown.kind},         {"x", shown.anchor.x},  {"y", shown.anchor.y},
              {"rotation", shown.rotation}, {"alpha", shown.alpha}, {"bounds", {left, top, right, bottom}}};
    if (shown.image) json["image"] = *shown.image;
    if (shown.frame) json["frame"] = *shown.frame;
    if (shown.text) json["text"] = *shown.text;
    return json;
}

Json toJson(const host::Event& event) {
    Json json = event.fields;
    // Set after the fields are copied, so a field that is also called "kind" gives way to the
    // event's own.
    json["kind"] = event.kind;
    return json;
}

Json toJson(const engine::Alert* alert) {
    if (!alert) return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

template <class T>
Json toJson(const std::vector<T>& list) {
    // Starting from an explicit array makes an empty list come out as [], where a default Json
    // would be null.
    Json json = Json::array();
    for (const T& entry : list) json.push_back(toJson(entry));
    return json;
}

/// One request and its answer.
class Exchange {
public:
    // The line is parsed here, within respond's try block, so a malformed one fails before a
    // command is even looked up.
    Exchange(Driver& driver, std::string_view line, Json& answer) : driver_(driver), request_(line), answer_(answer) {}

    void run() {
        const auto command = request_.choice<void (Exchange::*)()>("do", {{"step", &Exchange::step},
                                                                          {"touch", &Exchange::touch},
                                                                          {"key", &Exchange::key},
                                                                          {"text", &Exchange::text},
                                                                          {"submit", &Exchange::submit},
                                                                          {"answer", &Exchange::answer},
                                                                          {"online", &Exchange::online},
                                                                          {"goto", &Exchange::goTo},
                                                                          {"record", &Exchange::record},
                                                                          {"tree", &Exchange::tree},
                                                                          {"shot", &Exchange::shot}});
        (this->*command)();
    }

private:
    void step() {
        const int frames = request_.optional<int>("frames").value_or(1);
        // Zero passes and reaches the driver as it is; a request without the field means one
        // frame.
        if (frames < 0) throw Refusal("\"frames\" cannot be negative");
        const bool wait = request_.optional<bool>("wait").value_or(true);
        driver_.step(frames, wait ? Driver::Requests::wait : Driver::Requests::dontWait);
    }

    void touch() {
        using enum engine::TouchPhase;
        const auto phase = request_.choice<engine::TouchPhase>(
            "phase", {{"began", began}, {"moved", moved}, {"ended", ended}, {"cancelled", cancelled}});
        const engine::Vec2 point{request_.required<double>("x"), request_.required<double>("y")};
        const int id = request_.optional<int>("id").value_or(1);
        if (id < 0) throw Refusal("\"id\" cannot be negative");
        // The limit is on the distance from the origin, not on each coordinate: x and y of 800000
        // are both below 1e6, but their distance is about 1131371, so the touch is refused.
        if (std::hypot(point.x, point.y) > kFarthestTouch) throw Refusal("that point is nowhere near the screen");
        driver_.touch(phase, point, id);
    }

    void key() {
        using enum engine::KeyPhase;
        const auto phase = request_.choice<engine::KeyPhase>("phase", {{"down", down}, {"up", up}});
        driver_.key(request_.required<std::string>("name"), phase);
    }

    void text() { driver_.text(request_.required<std::string>("value")); }
    void submit() { driver_.submit(); }
    void answer() { driver_.answer(request_.required<int>("button")); }
    void online() { driver_.online(request_.required<bool>("value")); }
    void goTo() { driver_.goTo(request_.required<std::string>("scene"), request_.optional<int>("circuit")); }
    // The record is text already, so it is parsed again to nest in the answer as JSON; added
    // directly, it would become one escaped string.
    void record() { answer_["record"] = Json::parse(driver_.record()); }
    void tree() { answer_["objects"] = toJson(driver_.tree()); }
    void shot() { driver_.shot(request_.required<std::string>("path")); }

    static constexpr double kFarthestTouch = 1e6;  // Points.

    Driver& driver_;
    Request request_;
    Json& answer_;
};

}  // namespace

std::string respond(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Exchange(driver, line, answer).run();
    } catch (const std::exception& failure) {
        // Assigning a whole new object also drops whatever a handler had put in the answer before
        // it failed.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Read after the command has run, so these fields tell the state it left behind, for failed
    // requests too.
    answer["frame"] = driver.frame();
    answer["scene"] = driver.scene();
    answer["exited"] = driver.exited();
    answer["alert"] = toJson(driver.alert());
    answer["console"] = driver.console();
    answer["events"] = toJson(driver.events());
    return engine::toText(answer);
}

void serve(Driver& driver, std::istream& requests, std::ostream& answers) {
    for (std::string line; answers && std::getline(requests, line);) {
        // Flushing each answer lets a client wait for it before sending its next request; left in
        // a buffer, it could stall both sides.
        answers << respond(driver, line) << '\n' << std::flush;
    }
}

}  // namespace drive
