#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

namespace service {

/// A few threads that run tasks, each client's in a line of its own: a client that sends many requests at once has
/// one thread at a time, and waits for its own, while the others go by.
class Workers {
public:
    explicit Workers(int threads) : pool_(threads) {}
    /// Waits for the tasks that are running, and drops those that are not.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void run(const std::string& client, std::function<void()> task);

private:
    using Line = boost::asio::strand<boost::asio::thread_pool::executor_type>;
    struct Queued {
        Line line;
        int tasks = 0;  ///< Posted and not yet done: the line is forgotten once it is empty.
    };

    void done(const std::string& client);

    boost::asio::thread_pool pool_;
    std::mutex mutex_;
    std::map<std::string, Queued> lines_;
};

}  // namespace service
