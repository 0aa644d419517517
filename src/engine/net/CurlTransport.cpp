#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <map>
#include <vector>

namespace engine {

namespace {

void initCurlOnce() {
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

} // namespace

struct CurlTransport::Impl {
    struct Request {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        std::string reply;
        std::size_t maxReplyBytes = 0;
        bool oversized = false;
        std::function<void(const HttpResult&)> done;
        char errorText[CURL_ERROR_SIZE] = {};

        ~Request() {
            curl_easy_cleanup(easy);
            curl_slist_free_all(headers);
        }
    };

    CURLM* multi = nullptr;
    std::size_t maxReplyBytes = defaultMaxReplyBytes;
    RequestId nextId = 1;
    std::map<RequestId, std::unique_ptr<Request>> requests;
    // Cleared when the transport goes, so a callback that destroys it stops the poll.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* request = static_cast<Request*>(user);
        const std::size_t bytes = size * count;
        if (request->reply.size() + bytes > request->maxReplyBytes) {
            request->oversized = true;
            return CURL_WRITEFUNC_ERROR;
        }
        request->reply.append(data, bytes);
        return bytes;
    }

    void drop(RequestId id) {
        const auto it = requests.find(id);
        if (it == requests.end()) return;
        curl_multi_remove_handle(multi, it->second->easy);
        requests.erase(it);
    }

    static HttpResult resultOf(Request& request, CURLcode code) {
        HttpResult result;
        curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &result.status);
        if (request.oversized || code == CURLE_FILESIZE_EXCEEDED) {
            result.error = "reply larger than " + std::to_string(request.maxReplyBytes) + " bytes";
        } else if (code != CURLE_OK) {
            result.error = request.errorText[0] ? request.errorText : curl_easy_strerror(code);
        } else if (result.status >= 400) {
            result.error = "HTTP status " + std::to_string(result.status);
            result.body = std::move(request.reply);
        } else {
            result.ok = true;
            result.body = std::move(request.reply);
        }
        return result;
    }
};

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    for (auto& [id, request] : impl_->requests)
        curl_multi_remove_handle(impl_->multi, request->easy);
    impl_->requests.clear();
    curl_multi_cleanup(impl_->multi);
}

HttpTransport::RequestId CurlTransport::post(std::string url, std::string body,
                                             std::function<void(const HttpResult&)> done) {
    const RequestId id = impl_->nextId++;
    auto request = std::make_unique<Impl::Request>();
    request->body = std::move(body);
    request->maxReplyBytes = impl_->maxReplyBytes;
    request->done = std::move(done);
    request->easy = curl_easy_init();
    request->headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
    // No 100-continue round trip for larger bodies.
    request->headers = curl_slist_append(request->headers, "Expect:");
    CURL* easy = request->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl_multi_add_handle(impl_->multi, easy);
    impl_->requests.emplace(id, std::move(request));
    return id;
}

void CurlTransport::abort(RequestId id) {
    impl_->drop(id);
}

void CurlTransport::poll() {
    if (impl_->requests.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    // Collect first: callbacks may post, abort or destroy the transport.
    std::vector<std::pair<RequestId, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* data = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &data);
        finished.emplace_back(static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(data)),
                              message->data.result);
    }
    const std::weak_ptr<bool> alive = impl_->alive;
    for (const auto& [id, code] : finished) {
        if (alive.expired()) return;
        const auto it = impl_->requests.find(id);
        if (it == impl_->requests.end()) continue; // aborted by an earlier callback
        std::unique_ptr<Impl::Request> request = std::move(it->second);
        impl_->requests.erase(it);
        curl_multi_remove_handle(impl_->multi, request->easy);
        const HttpResult result = Impl::resultOf(*request, code);
        if (request->done) request->done(result);
    }
}

void CurlTransport::setMaxReplyBytes(std::size_t bytes) {
    impl_->maxReplyBytes = bytes;
}

std::size_t CurlTransport::maxReplyBytes() const {
    return impl_->maxReplyBytes;
}

std::size_t CurlTransport::pending() const {
    return impl_->requests.size();
}

} // namespace engine
