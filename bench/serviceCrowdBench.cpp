// What one request costs the service's shared tables when a crowd is already in them: a publish among many waiting
// subscribers, and a row's allowance among many remembered clients. Both run under a lock that every request takes.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "service/allowance.hpp"
#include "service/broker.hpp"

namespace bench {
namespace {

constexpr int kWaiters = 10000;
constexpr int kWaitedChannels = 1000;
constexpr int kSubscribers = 100;        ///< Clients, so that none holds more waits than it may.
constexpr int kPublishedChannels = 200;  ///< Fewer than the broker keeps, so that every publish is taken.
constexpr int kRememberedClients = 10000;
constexpr int kRowBurst = 1000;
constexpr std::chrono::seconds kRowPeriod{2};

std::string channelName(int index) {
    return fmt::format("room {}", index % kWaitedChannels);
}

/// Every publish wakes the waiters of its channel, which wait again at once, so the crowd stays as large. Their new
/// waits are part of the figure: each is one look-up, as a publish should be.
void publishAmongWaiters(benchmark::State& state) {
    service::Broker broker;
    std::vector<std::pair<std::string, std::string>> woken;  // Client and channel of each wait that ended.
    const service::TimeToken start = [&] {
        service::TimeToken token = 0;
        broker.subscribe("a", "room", 0, [&](std::optional<service::Delivery> delivery) { token = delivery->next; });
        return token;
    }();
    service::TimeToken latest = start;
    const auto wait = [&](const std::string& client, const std::string& channel) {
        broker.subscribe(client, channel, latest, [&woken, client, channel](const std::optional<service::Delivery>&) {
            woken.emplace_back(client, channel);
        });
    };
    for (int i = 0; i < kWaiters; ++i) wait(fmt::format("client {}", i % kSubscribers), channelName(i));

    int published = 0;
    for ([[maybe_unused]] auto iteration : state) {
        latest = *broker.publish("publisher", channelName(published++ % kPublishedChannels), "1");
        for (const auto& [client, channel] : std::exchange(woken, {})) wait(client, channel);
    }
    state.counters["waiters"] = kWaiters;
}

void allowanceAmongRememberedClients(benchmark::State& state) {
    service::Allowance allowance(kRowBurst, kRowPeriod);
    const auto now = service::Allowance::Clock::now();
    for (int i = 0; i < kRememberedClients; ++i) allowance.take(fmt::format("client {}", i), now);
    // The same instant throughout: every client's allowance stays in use, so none may be forgotten.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(allowance.take("client 5", now));
    state.counters["remembered"] = kRememberedClients;
}

BENCHMARK(publishAmongWaiters)->Unit(benchmark::kMicrosecond);
BENCHMARK(allowanceAmongRememberedClients)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
