#pragma once

#include <string>
#include <vector>

#include "engine/network.hpp"
#include "engine/signal.hpp"
#include "host/journal.hpp"

namespace host {

/// What the vendors' stand-ins share.
struct VendorContext {
    Journal& journal;
    const engine::Network& network;
    std::vector<engine::Action> answers;  ///< For the start of the next frame.
};

/// Takes the place of a vendor's library: it records the calls, and answers with the events that the real one sends.
class StandIn {
public:
    explicit StandIn(VendorContext& context) : context_(context) {}

    /// Each call as its name and main arguments, such as "show banner bottom". Kept only while the journal captures.
    std::vector<std::string> calls;

protected:
    template <class... Args>
    void record(fmt::format_string<Args...> call, Args&&... args) {
        if (journal().capturing()) calls.push_back(fmt::format(call, std::forward<Args>(args)...));
    }

    /// Hands the event to the listener, if there is one, at the start of the next frame.
    template <class Listener, class Event>
    void answer(Listener listener, Event event) {
        if (listener) later([listener = std::move(listener), event = std::move(event)] { listener(event); });
    }

    void later(engine::Action action) { context_.answers.push_back(std::move(action)); }
    Journal& journal() const { return context_.journal; }
    bool online() const { return context_.network.connected(); }

private:
    VendorContext& context_;
};

}  // namespace host
