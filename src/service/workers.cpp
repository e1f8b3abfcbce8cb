/*
 * Runs each client's tasks one after another on a shared thread pool, through a strand that is
 * kept only while tasks are counted against it.
 */
#include "service/workers.hpp"

#include <boost/asio/post.hpp>

namespace service {

namespace asio = boost::asio;

Workers::~Workers() {
    // Without the stop, join would first run the tasks still queued.
    pool_.stop();
    pool_.join();
}

void Workers::run(const std::string& client, std::function<void()> task) {
    Line line = [&] {
        const std::scoped_lock lock(mutex_);
        auto found = lines_.find(client);
        if (found == lines_.end()) found = lines_.emplace(client, Queued{.line = asio::make_strand(pool_)}).first;
        // Counted before the post, so that done finds the entry even when the task ends at once.
        ++found->second.tasks;
        return found->second.line;
    }();
    asio::post(line, [this, client, task = std::move(task)]() mutable {
        task();
        task = nullptr;  // What it holds goes before its line may be forgotten.
        done(client);
    });
}

void Workers::done(const std::string& client) {
    const std::scoped_lock lock(mutex_);
    const auto found = lines_.find(client);
    if (--found->second.tasks == 0) lines_.erase(found);
}

}  // namespace service
