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

static_assert(Broker::kMaxWaiters <= Listener::kMaxConnections / 2, "long polls must leave room for scores");

struct Server::Impl {
    explicit Impl(Config settings)
        : config(std::move(settings)),
          store(config.database),
          listener(config.host, config.port, [this](const Request& request) { return answer(request); }) {}

    // The listener waits for its requests to be answered, so the long polls are let go first.
    ~Impl() { broker.close(); }

    Reply answer(const Request& request) {
        try {
            if (auto reply = answerScoreRoute(request, config, store)) return *reply;
            if (auto reply = answerMessageRoute(request, config, broker)) return *reply;
            if (auto reply = answerPrivacyPage(request)) return *reply;
            return errorReply(Status::notFound, "nothing is at this address");
        } catch (const Refusal& refusal) {
            return errorReply(refusal.status, refusal.reason);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "service: {}\n", failure.what());
            return errorReply(Status::failed, "the service could not do this");
        }
    }

    const Config config;
    ScoreStore store;
    Broker broker;
    Listener listener;  // Last, so that its threads end before what they use.
};

Server::Server(Config config) : impl_(std::make_unique<Impl>(std::move(config))) {}

Server::~Server() = default;

int Server::port() const {
    return impl_->listener.port();
}

std::string Server::url() const {
    const std::string& host = impl_->config.host;
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, port());
}

}  // namespace service
