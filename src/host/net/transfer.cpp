/*
 * Carries one request through a curl easy handle. start turns down what may not be sent, then
 * setRoute and setMessage fill in the handle before it joins the multi handle. Curl calls receive
 * as bytes come in, and the client calls finish once with the result. finish and fail both mark
 * the transfer finished and detach it, but leave the completion to complete. Curl holds pointers
 * to this object, its body and its header list, so they must stay in place while the transfer
 * runs.
 */
#include "host/net/transfer.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "host/net/url.hpp"

namespace host {
namespace {

constexpr long kConnectTimeoutMillis = 10'000;
constexpr long kMaxRedirects = 5;

/// A line break in the method or a header would let its text write the rest of the request.
bool breaksLines(const engine::HttpRequest& request) {
    const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != text.npos; };
    return breaks(request.method) || std::ranges::any_of(request.headers, [&](const auto& header) {
               return breaks(header.first) || breaks(header.second);
           });
}

}  // namespace

Transfer::Transfer(engine::HttpRequest request, engine::HttpCompletion completion)
    : awaited(!request.longPoll), request_(std::move(request)), completion_(std::move(completion)) {}

// A timeout of 0 is raised to 1 ms, since curl takes 0 to mean no limit.
void Transfer::start(CURLM* multi, const std::string& socketFile) {
    const UrlKind kind = classifyUrl(request_.url);
    if (kind == UrlKind::refused) return fail("the address must be https, or http to this machine");
    if (breaksLines(request_)) return fail("a header holds a line break");

    easy_.reset(curl_easy_init());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_TIMEOUT_MS, std::max<long>(1, request_.timeout.count()));
    set(CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMillis);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name look-up that hangs.
    setRoute(kind == UrlKind::loopback, socketFile);
    setMessage();

    if (curl_multi_add_handle(multi, easy_.get()) != CURLM_OK) return fail("the request could not be started");
    // Set only once the handle has joined, so that a fail before this has nothing to detach.
    multi_ = multi;
}

void Transfer::setRoute(bool loopback, const std::string& socketFile) {
    set(CURLOPT_URL, request_.url.c_str());
    if (loopback) set(CURLOPT_PROXY, "");
    // Only the connection changes: the Host header is still made from the URL.
    if (!socketFile.empty()) set(CURLOPT_UNIX_SOCKET_PATH, socketFile.c_str());
    // Reading the whole bundle of certificates takes several frames; their folder is read one file at a time.
    if (curl_version_info(CURLVERSION_NOW)->capath) set(CURLOPT_CAINFO, nullptr);
    // Headers and bodies carry keys, which must not follow a redirect to another host.
    if (request_.headers.empty() && request_.body.empty()) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
}

void Transfer::setMessage() {
    // The size is given because a body may hold zero bytes, and curl does not copy the body. These
    // options make the request a POST; the custom method below then replaces that word, so a PUT
    // with a body goes out as PUT.
    if (request_.method == "POST" || !request_.body.empty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    for (const auto& [name, value] : request_.headers) {
        // "Name;" is how curl is asked for a header with no value.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        // The append returns the head of the list, so ownership is let go and taken back around
        // it. Curl copies the line.
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
}

// Curl passes a size of 1, so count is the number of bytes. CURL_WRITEFUNC_ERROR ends the transfer
// with CURLE_WRITE_ERROR, which finish words as a reply that is too large.
std::size_t Transfer::receive(char* bytes, std::size_t /*size*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.response_.body.empty()) self.makeRoom();
    // With a limit of 100 and 90 bytes held, 10 more fit and 11 do not.
    if (self.response_.body.size() + count > self.request_.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    self.response_.body.append(bytes, count);
    return count;
}

void Transfer::makeRoom() {
    curl_off_t announced = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // The length is only what the server claims. Unknown is -1 and reserves nothing, nor does a
    // length over the limit; receive still counts the real bytes.
    if (announced > 0 && static_cast<std::uintmax_t>(announced) <= request_.maxReplyBytes) {
        response_.body.reserve(static_cast<std::size_t>(announced));
    }
}

void Transfer::finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return fail("the reply is too large");
    if (result != CURLE_OK) return fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // A 404 is a reply like any other, with its status and body; only a transfer that breaks off
    // goes to fail.
    response_.status = static_cast<int>(status);
    finished_ = true;
    detach();
}

void Transfer::fail(std::string error) {
    // Replaces the whole response, so a body received in part is dropped and reportProgress has no
    // more to tell.
    response_ = {.error = std::move(error)};
    finished_ = true;
    detach();
}

void Transfer::reportProgress() {
    // Calls back only when the body has grown since the last report. The expected size is given as
    // 0 when curl does not know it.
    if (!request_.onProgress || response_.body.size() <= reported_) return;
    reported_ = response_.body.size();
    curl_off_t expected = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    request_.onProgress(reported_, std::max<curl_off_t>(0, expected));
}

void Transfer::complete() const {
    if (completion_) completion_(response_);
}

void Transfer::detach() {
    // Clearing multi_ makes a second call do nothing. The easy handle itself is kept, because
    // reportProgress may still ask it for the length after the transfer has finished.
    if (multi_) curl_multi_remove_handle(std::exchange(multi_, nullptr), easy_.get());
}

}  // namespace host
