#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace service {

/// A few threads that run tasks, taking the clients that have some in turn: a client that sends many requests at
/// once waits for its own, and the others go by.
class Workers {
public:
    explicit Workers(int threads);
    /// Waits for the tasks that are running, and drops those that are not.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void run(const std::string& client, std::function<void()> task);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::map<std::string, std::deque<std::function<void()>>> queues_;
    std::deque<std::string> turns_;  ///< The clients that have tasks, in the order in which they get a worker.
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace service
