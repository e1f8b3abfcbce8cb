/*
 * Passes the scope's lifeline along with each timer, listener and request started here. They share
 * one flag, so `end` silences them all by clearing it, without keeping a list.
 */
#include "engine/scope.hpp"

#include "engine/runtime.hpp"

namespace engine {

Timer Scope::after(Millis delay, Action action) {
    return every(delay, std::move(action), 1);
}

Timer Scope::every(Millis period, Action action, int times) {
    return runtime_.timers.start(period, times, std::move(action), lifeline());
}

Subscription Scope::onFrame(Listener<> listener) {
    return listen(runtime_.frames, std::move(listener));
}

Subscription Scope::onKey(Listener<KeyEvent> listener) {
    return listen(runtime_.input.keys, std::move(listener));
}

Subscription Scope::onTouch(Listener<TouchEvent> listener) {
    return listen(runtime_.input.touches, std::move(listener));
}

Subscription Scope::onNamed(std::string_view name, Listener<const void*> listener) {
    return listen(runtime_.named(name), std::move(listener));
}

RequestId Scope::request(HttpRequest request, HttpCompletion completion) {
    // An empty callback stays empty; wrapped, it would look callable and throw when called.
    if (request.onProgress) request.onProgress = guarded(std::move(request.onProgress));
    if (completion) completion = guarded(std::move(completion));
    return runtime_.network.send(std::move(request), std::move(completion));
}

RequestId Scope::download(HttpRequest request, std::string fileName, HttpCompletion completion) {
    // It may capture `this`, because `request` guards it and it does not run once the scope has
    // ended.
    auto store = [this, fileName = std::move(fileName), completion = std::move(completion)](HttpResponse response) {
        if (response.succeeded()) {
            // A failed write turns a successful reply into an error.
            response.error = runtime_.files.write(Folder::temporary, fileName, response.body).error;
        } else if (!response.isError()) {
            response.error = "the server answered with status " + std::to_string(response.status);
        }
        if (completion) completion(response);
    };
    // The parameter hides the method of the same name, hence `this->`.
    return this->request(std::move(request), std::move(store));
}

void Scope::end() {
    ended_ = true;
    if (alive_) *alive_ = false;
}

Lifeline Scope::lifeline() {
    // A scope that ended before its first use gets a flag that is already false.
    if (!alive_) alive_ = std::make_shared<bool>(!ended_);
    return alive_;
}

}  // namespace engine
