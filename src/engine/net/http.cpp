/*
 * Runs HTTP requests through one curl multi handle without blocking the frame. Http::Send puts a
 * Transfer into the shared Client and returns an HttpCall that shares the transfer's State.
 * Http::Update then drops refused and abandoned transfers, lets curl move bytes through the
 * callbacks, and puts finished results into the State, where the caller sees them. Requests
 * progress only while Update is being called. Curl holds the address of each Transfer, so a
 * transfer must stay in place until it is destroyed.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <list>

#include "engine/core/global.h"

namespace wf {
namespace {

constexpr size_t kMaxResponseBytes = 256 << 20;
// A transfer moves about one buffer each frame.
constexpr long kBufferBytes = 512 << 10;
constexpr std::chrono::milliseconds kDrainTime{1500};
constexpr int kDrainPollMs = 20;

template <auto Free>
struct Deleter {
    void operator()(auto* pointer) const { Free(pointer); }
};
template <class T, auto Free>
using Held = std::unique_ptr<T, Deleter<Free>>;

enum class Destination { Refused, Loopback, Remote };

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
    return Held<char, curl_free>(text).get();
}

// An IPv4 address counts when its first byte is 127: 0x7F000001 in host order, shifted right by 24
// bits, leaves 127.
bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// Asks the parser that will make the connection, so that no address can mean one host here and another there.
Destination DestinationOf(const std::string& address) {
    const Held<CURLU, curl_url_cleanup> url(curl_url());
    // The parser takes a C string and would stop at the NUL, judging only the part before it.
    if (address.find('\0') != std::string::npos) return Destination::Refused;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return Destination::Refused;

    const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return Destination::Refused;
    if (IsLoopback(UrlPart(url.get(), CURLUPART_HOST))) return Destination::Loopback;
    return scheme == "https" ? Destination::Remote : Destination::Refused;
}

bool HasLineBreak(const HttpFields& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

bool HasContentType(const HttpFields& headers) {
    return std::ranges::any_of(
        headers, [](const auto& header) { return strcasecmp(header.first.c_str(), "Content-Type") == 0; });
}

/// One exchange, from its set-up to its result. Destroying it closes the connection.
class Transfer {
public:
    // A refusal is only noted here. The next Update turns it into a failed result, after the
    // caller has received its HttpCall. The parameter named request has been moved from by now,
    // hence this->request.
    Transfer(CURLM* multi, const Owner& owner, HttpRequest request, std::shared_ptr<HttpCall::State> call)
        : multi(multi), owner(owner.GetLifeline()), request(std::move(request)), call(std::move(call)) {
        const Destination destination = DestinationOf(this->request.Url);
        if (destination == Destination::Refused) {
            refusal = "The address is not allowed";
        } else if (HasLineBreak(this->request.Headers)) {
            refusal = "A header is not valid";
        } else {
            Configure(destination);
            if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) refusal = "The request could not be started";
        }
    }
    Transfer(const Transfer&) = delete;
    // The handle must leave the multi handle before it is cleaned up, which the member destructors
    // do next. For a refused request, which was never added, the removal does nothing.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    bool Uses(const CURL* handle) const { return easy.get() == handle; }
    bool IsDone() const { return call->IsDone; }

    // A use count of 1 means that only this transfer still holds the State: the HttpCall copies
    // are gone and nobody can read the result.
    void FailIfRefusedOrAbandoned() {
        if (refusal) {
            Fail(refusal);
        } else if (!owner.Get() || call.use_count() == 1) {
            Fail("The request was abandoned");
        }
    }

    // Bytes that arrived before a network error are dropped and Status stays 0. An HTTP error
    // keeps its body: a 404 gives Status 404, the server's text and the error "HTTP 404".
    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            return Fail(result == CURLE_OPERATION_TIMEDOUT ? "Request timeout" : curl_easy_strerror(result));
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        call->Response = {static_cast<int>(status), std::move(received)};
        if (call->Response.IsHttpError()) call->Response.Error = fmt::format("HTTP {}", status);
        call->UploadProgress = call->DownloadProgress = 1;
        call->IsDone = true;
    }

private:
    void Fail(const char* error) {
        call->Response.Error = error;
        call->IsDone = true;
    }

    // curl_easy_setopt is variadic and converts nothing, so the value must already have the exact
    // type: long for plain numbers, curl_off_t for the LARGE options.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void Configure(Destination destination) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        if (destination == Destination::Loopback) Set(CURLOPT_NOPROXY, "*");
        Set(CURLOPT_TIMEOUT, long{request.TimeoutSeconds});
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name lookup, and stalls the frame.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_BUFFERSIZE, kBufferBytes);
        Set(CURLOPT_UPLOAD_BUFFERSIZE, kBufferBytes);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);

        for (const auto& [name, value] : request.Headers) AddHeader(name + ": " + value);
        if (request.Method == HttpMethod::Post || request.Method == HttpMethod::Put) ConfigureBody();
        // Only the word in the request line changes: a PUT otherwise goes out as a POST with its
        // body, a DELETE as a GET without one.
        if (request.Method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
        if (request.Method == HttpMethod::Delete) Set(CURLOPT_CUSTOMREQUEST, "DELETE");
        // Comes last because ConfigureBody still adds to the list, which has no head until its
        // first line is appended.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void ConfigureBody() {
        // The size is given because the body may contain zero bytes. Curl keeps the pointer
        // without copying, so request.Body must not change while the transfer lives.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Set(CURLOPT_POSTFIELDS, request.Body.data());
        if (!HasContentType(request.Headers)) AddHeader("Content-Type: application/octet-stream");
        // Sends a large body at once, without first asking for leave.
        AddHeader("Expect:");
    }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    static size_t OnBytes(char* bytes, size_t, size_t count, void* transfer) {
        std::string& received = static_cast<Transfer*>(transfer)->received;
        // Taking less than was offered makes curl abort the transfer, which Finish then reports as
        // a network error.
        if (received.size() + count > kMaxResponseBytes) return 0;
        received.append(bytes, count);
        return count;
    }

    static int OnProgress(void* transfer, curl_off_t toDownload, curl_off_t downloaded, curl_off_t toUpload,
                          curl_off_t uploaded) {
        HttpCall::State& call = *static_cast<Transfer*>(transfer)->call;
        // Curl passes a total of 0 while it does not know it; the progress then keeps its last
        // value.
        if (toDownload > 0) call.DownloadProgress = static_cast<float>(downloaded) / static_cast<float>(toDownload);
        if (toUpload > 0) call.UploadProgress = static_cast<float>(uploaded) / static_cast<float>(toUpload);
        return 0;
    }

    CURLM* multi;
    Lifeline owner;
    HttpRequest request;
    std::shared_ptr<HttpCall::State> call;
    const char* refusal = nullptr;
    std::string received;
    Held<curl_slist, curl_slist_free_all> headers;
    // Declared last and so destroyed first, while the body, the headers and the received bytes
    // that curl points to still exist.
    Held<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

// Members are destroyed from the bottom up: the transfers leave the multi handle, which goes
// before the library shuts down.
struct Client {
    CurlLibrary Library;
    Held<CURLM, curl_multi_cleanup> Multi{curl_multi_init()};
    std::list<Transfer> Transfers;
};

}  // namespace

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {HttpMethod::Post, std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    }
    return {HttpMethod::Post, std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

HttpCall Http::Send(const Owner& owner, HttpRequest request) {
    Client& client = Global<Client>();
    auto state = std::make_shared<HttpCall::State>();
    client.Transfers.emplace_back(client.Multi.get(), owner, std::move(request), state);
    return HttpCall(std::move(state));
}

bool Http::IsAllowedUrl(const std::string& url) {
    return DestinationOf(url) != Destination::Refused;
}

std::string Http::Escape(std::string_view text) {
    // Curl takes a length of 0 as an order to measure the text itself, but a view need not end in
    // a zero byte.
    if (text.empty()) return "";
    return Held<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

bool Http::Busy() {
    return !Global<Client>().Transfers.empty();
}

void Http::Update() {
    Client& client = Global<Client>();
    for (Transfer& transfer : client.Transfers) transfer.FailIfRefusedOrAbandoned();
    client.Transfers.remove_if(std::mem_fn(&Transfer::IsDone));
    if (client.Transfers.empty()) return;

    int remaining = 0;
    curl_multi_perform(client.Multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(client.Multi.get(), &remaining)) {
        for (Transfer& transfer : client.Transfers) {
            if (transfer.Uses(message->easy_handle)) transfer.Finish(message->data.result);
        }
    }
    // Finished transfers stay in the list until here, because removing a handle invalidates curl's
    // message about it.
    client.Transfers.remove_if(std::mem_fn(&Transfer::IsDone));
}

void Http::Drain() {
    const auto deadline = std::chrono::steady_clock::now() + kDrainTime;
    for (Update(); Busy() && std::chrono::steady_clock::now() < deadline; Update()) {
        // Sleeps until a socket stirs or 20 ms pass, so the loop does not spin and still checks
        // the deadline often.
        curl_multi_poll(Global<Client>().Multi.get(), nullptr, 0, kDrainPollMs, nullptr);
    }
}

}  // namespace wf
