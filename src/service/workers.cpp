#include "service/workers.hpp"

namespace service {

Workers::Workers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void Workers::run(const std::string& client, std::function<void()> task) {
    {
        const std::scoped_lock lock(mutex_);
        auto& queue = queues_[client];
        if (queue.empty()) turns_.push_back(client);
        queue.push_back(std::move(task));
    }
    ready_.notify_one();
}

void Workers::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ready_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
        if (stopping_) return;
        const auto queue = queues_.find(turns_.front());
        turns_.pop_front();
        std::function<void()> task = std::move(queue->second.front());
        queue->second.pop_front();
        if (queue->second.empty()) {
            queues_.erase(queue);
        } else {
            turns_.push_back(queue->first);
        }
        lock.unlock();
        task();
        task = nullptr;  // What it holds goes before the lock is taken again.
        lock.lock();
    }
}

}  // namespace service
