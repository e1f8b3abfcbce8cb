#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/network.hpp"

namespace host {

/// One HTTP request, from its start until its outcome is handed over.
class Transfer {
public:
    Transfer(engine::HttpRequest request, engine::HttpCompletion completion);
    ~Transfer() { detach(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Joins `multi`, or fails at once when the request may not be sent. A `socketFile` carries the request in place
    /// of the URL's host and port.
    void start(CURLM* multi, const std::string& socketFile = "");
    void finish(CURLcode result);
    void fail(std::string error);
    bool finished() const { return finished_; }
    const std::string& url() const { return request_.url; }

    /// Calls the request's progress listener if more has come in.
    void reportProgress();
    void complete() const;

    /// Whether `HttpClient::settle` waits for it.
    bool awaited;

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    /// Gives the body the room that the reply announces, within the bound, so that it does not grow by copies.
    void makeRoom();

    void setRoute(bool loopback, const std::string& socketFile);
    void setMessage();
    void detach();

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    engine::HttpRequest request_;
    engine::HttpCompletion completion_;
    engine::HttpResponse response_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
    CURLM* multi_ = nullptr;
    std::size_t reported_ = 0;
    bool finished_ = false;
};

}  // namespace host
