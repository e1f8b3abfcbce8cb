#include "service/shares.hpp"

namespace service {

Share::~Share() {
    if (shares_ != nullptr) shares_->release(client_);
}

std::optional<Share> Shares::admit(const std::string& client) {
    const std::scoped_lock lock(mutex_);
    if (total_ >= most_) return std::nullopt;
    int& held = held_[client];
    if (held >= mostOfOneClient_) return std::nullopt;
    ++held;
    ++total_;
    return Share(*this, client);
}

void Shares::release(const std::string& client) {
    const std::scoped_lock lock(mutex_);
    const auto held = held_.find(client);
    if (--held->second == 0) held_.erase(held);
    --total_;
}

}  // namespace service
