/*
 * Schedules local notifications through the vendor service and keeps the data of the last one that
 * arrived. SetNotification turns a delay code into a UTC date, schedules on a device only, and
 * writes the same options to the console everywhere. On a device the constructor registers
 * notificationListener, which stores custom data in notificationParameters for
 * GetNotificationParameters to print. The asTable overloads turn options and data into JSON for
 * that console output.
 */
#include "core/moduleNotification.hpp"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/functions/messages.hpp"
#include "core/functions/texts.hpp"
#include "core/modulePrintR.hpp"
#include "engine/json.hpp"

namespace core {
namespace {

constexpr const char* kSound = "data/audio/sounds/notification.mp3";
constexpr int kIosBadge = 2;
// Caps the delay so that rounding to whole seconds stays in range even for a huge number in the
// code.
constexpr double kLongestDelaySeconds = 1e9;

struct Unit {
    std::string_view letter;
    double seconds;
};
constexpr std::array<Unit, 3> kUnits{{{"M", 60}, {"H", 3600}, {"D", 86'400}}};

constexpr double kCoinsOnOffer = 50;

// Beyond this a double no longer holds every whole number.
constexpr double kExactWholeNumbers = 9'007'199'254'740'992;

engine::Json asJson(const std::variant<std::string, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // 2.5 stays a double. The size check below also keeps the cast within the range of a 64-bit
    // integer.
    const double number = std::get<double>(value);
    // Written as the game wrote it: 50, not 50.0.
    if (std::trunc(number) == number && std::abs(number) < kExactWholeNumbers) return static_cast<std::int64_t>(number);
    return number;
}

engine::Json asTable(const engine::NotificationData& data) {
    engine::Json table = engine::Json::object();
    for (const auto& [name, value] : data) table[name] = asJson(value);
    return table;
}

engine::Json asTable(const engine::NotificationOptions& options) {
    engine::Json table{{"alert", options.alert}, {"sound", options.sound}, {"custom", asTable(options.custom)}};
    // The badge is optional, so the key is left out of the table when none was set.
    if (options.badge) table["badge"] = *options.badge;
    return table;
}

}  // namespace

// Takes the first unit in the order of kUnits that the code contains, removes its letter and reads
// the rest as a number: "10M" leaves "10", which gives 10 * 60 = 600 seconds. Two units do not add
// up: "1H30M" leaves "1H30", which is no number, so the delay is 0. A negative number also ends at
// 0.
std::chrono::seconds delayOfCode(std::string_view code) {
    for (const Unit& unit : kUnits) {
        if (code.find(unit.letter) == code.npos) continue;
        const double seconds = toNumber(Replace(code, unit.letter, "")).value_or(0) * unit.seconds;
        return std::chrono::seconds(std::llround(std::clamp(seconds, 0.0, kLongestDelaySeconds)));
    }
    return {};
}

Notifications::Notifications(engine::Runtime& runtime) : runtime_(runtime) {
    if (!runtime.device.info().onDevice()) return;
    runtime.vendors.notifications.registerApp(
        scope_.guarded([this](const engine::NotificationEvent& event) { notificationListener(event); }));
}

void Notifications::SetNotification(std::string_view text, const engine::NotificationData& custom,
                                    std::string_view delayCode) {
    const engine::SystemInfo& system = runtime_.device.info();
    engine::NotificationOptions options{.alert = std::string(text), .sound = kSound, .custom = custom};
    if (system.ios()) options.badge = kIosBadge;
    const auto due = engine::Date::utc(runtime_.device.now() + delayOfCode(delayCode).count());

    engine::Console& console = runtime_.console;
    if (system.onDevice()) runtime_.vendors.notifications.schedule(due, options);
    if (!system.onDevice()) console.printLine(text);
    debugMessage(console, "Agendada Notificacao", "");
    if (system.onDevice()) console.printLine(text);
    console.print("Tipo de agendamento e tempo :{}", delayCode);
    console.print("{}-{:02}-{:02} {:02}:{:02}:{:02} UTC", due.year, due.month, due.day, due.hour, due.minute,
                  due.second);
    printR(console, asTable(options));
}

void Notifications::CancellAllNotifications() {
    if (runtime_.device.info().onDevice()) runtime_.vendors.notifications.cancelAll();
    debugMessage(runtime_.console, "Cancelada todas as notificacoes", "");
}

void Notifications::PrepareLocalNotification() {
    SetNotification("Quer ganhar 50 moedas ?", {{"coins", kCoinsOnOffer}}, "30");
}

void Notifications::GetNotificationParameters() const {
    runtime_.console.print("{:#<71}", "#####[ NOTIFICACAO - Parametros ]");
    printR(runtime_.console, asTable(notificationParameters));
    printRule(runtime_.console);
}

void Notifications::notificationListener(const engine::NotificationEvent& event) {
    // Other events, and local ones without custom data, leave the last parameters as they were.
    if (event.type == "local" && event.custom) notificationParameters = *event.custom;
}

}  // namespace core
