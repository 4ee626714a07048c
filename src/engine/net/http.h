#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace wf {

enum class HttpMethod { Get, Post, Put, Delete };

/// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpFields Headers;
    /// Sent with a POST or PUT, as "application/octet-stream" unless a header says otherwise.
    std::string Body;
    /// Of the system's clock, for the whole exchange.
    int TimeoutSeconds = 30;

    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const HttpFields& form);
};

struct HttpResponse {
    /// 0 after a network error.
    int Status = 0;
    std::string Body;
    /// Empty unless there was a network error or an HTTP error. After a time-out, and only then, it contains "timeout".
    std::string Error;

    /// No whole answer arrived. A 4xx or 5xx is an answer.
    bool IsNetworkError() const { return Status == 0; }
    bool IsHttpError() const { return Status >= 400; }
};

/// A request under way. Dropping the last copy abandons it, so stopping a routine stops its request too.
///
///     const HttpCall call = Http::Send(*this, {.Url = url});
///     co_await call;
///     if (call.Response().Status == 200) ...
class [[nodiscard]] HttpCall {
public:
    struct State {
        HttpResponse Response;
        bool IsDone = false;
        float UploadProgress = 0;
        float DownloadProgress = 0;
    };

    explicit HttpCall(std::shared_ptr<const State> state) : state(std::move(state)) {}

    bool IsDone() const { return state->IsDone; }
    /// Blank until the call is done.
    const HttpResponse& Response() const { return state->Response; }
    /// From 0 to 1.
    float UploadProgress() const { return state->UploadProgress; }
    float DownloadProgress() const { return state->DownloadProgress; }

private:
    std::shared_ptr<const State> state;
};

/// Speaks HTTPS with verified certificates, and plain HTTP to loopback only. Follows no redirects. Main thread only.
namespace Http {

/// The call is done in a later frame at the earliest, even when the request is refused. If `owner` ends first, it is
/// abandoned and done with a network error.
HttpCall Send(const Owner& owner, HttpRequest request);

/// Whether a request to this address would be sent.
bool IsAllowedUrl(const std::string& url);
/// Percent-encodes a value for a query or a form.
std::string Escape(std::string_view text);

/// True while a request is out.
bool Busy();
/// Moves the transfers on without waiting. The frame calls this.
void Update();
/// Gives the requests that are out a moment to finish, as the game quits.
void Drain();

}  // namespace Http

}  // namespace wf
