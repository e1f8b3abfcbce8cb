/*
 * Joins the score store, the message broker and the listener, and answers each request that the
 * listener hands over by offering it to the score routes, the message routes and the privacy pages
 * in turn. `Server` itself only passes calls on to its `Impl`. The order of the members matters:
 * they are built from the top down and destroyed in reverse, after the broker has been closed.
 */
#include "service/server.hpp"

#include <cstdio>

#include <fmt/core.h>

#include "service/broker.hpp"
#include "service/listener.hpp"
#include "service/messageRoutes.hpp"
#include "service/privacyPages.hpp"
#include "service/scoreRoutes.hpp"
#include "service/scoreStore.hpp"

namespace service {

static_assert(Broker::kMaxWaiters <= Listener::kMaxConnectionsOfOneClient / 2,
              "a client's long polls must leave it room for scores");

struct Server::Impl {
    explicit Impl(Config settings)
        : config(std::move(settings)),
          store(config.database),
          listener(config.host, config.port,
                   {.maxConnections = config.maxConnections,
                    .networkThreads = config.networkThreads,
                    .trustedProxies = config.trustedProxies,
                    .socketFile = config.socketFile},
                   [this](const Request& request, const Respond& respond) { answer(request, respond); }) {}

    // The long polls are answered while the listener can still take their replies.
    ~Impl() { broker.close(); }

    // The first route to take the request ends the search. The message route gets `respond` itself
    // and returns true once it has taken the request, so nothing more is sent from here.
    void answer(const Request& request, const Respond& respond) {
        try {
            if (auto reply = answerScoreRoute(request, config, store, growth)) return respond(std::move(*reply));
            if (answerMessageRoute(request, config, broker, respond)) return;
            if (auto reply = answerPrivacyPage(request)) return respond(std::move(*reply));
            respond(errorReply(Status::notFound, "nothing is at this address"));
        } catch (const Refusal& refusal) {
            respond(errorReply(refusal.status, refusal.reason));
        } catch (const std::exception& failure) {
            // The cause goes to the error output only; the client gets a general text.
            fmt::print(stderr, "service: {}\n", failure.what());
            respond(errorReply(Status::failed, "the service could not do this"));
        }
    }

    // Declared first, since `store`, `growth` and `listener` are built from it, when `settings`
    // has already been moved from.
    const Config config;
    ScoreStore store;
    Growth growth{config.circuitBoards};
    Broker broker;
    Listener listener;  // Last, so that its threads end before what they use.
};

Server::Server(Config config) : impl_(std::make_unique<Impl>(std::move(config))) {}

Server::~Server() = default;

int Server::port() const {
    return impl_->listener.port();
}

std::string Server::socketFile() const {
    return impl_->listener.socketFile();
}

bool Server::knowsUser(std::string_view identity, std::string_view userId) {
    return impl_->store.knowsUser(identity, userId);
}

std::string Server::url() const {
    const std::string& host = impl_->config.host;
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, port());
}

}  // namespace service
