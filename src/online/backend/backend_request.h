#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "engine/net/json.h"

namespace wf {

/// One request of a service, and the conventions by which its answer is judged. It is a local of the routine that
/// sends it, so stopping that routine abandons the request.
///
///     BackendRequest request({.Url = BackendInfo::UserLikesCall()});
///     co_await request.SendAuthorized();
///     if (const auto likes = request.Read<std::vector<PostLike>>()) ...
class BackendRequest : public Owner {
public:
    explicit BackendRequest(HttpRequest request) : request(std::move(request)) {}

    Routine Send();
    /// Sends with the Authorization header, and not at all without a token. An answer that arrives after a logout is
    /// dropped. Either way the response reads as a network error.
    Routine SendAuthorized();

    const std::string& Url() const { return request.Url; }
    bool LackedToken() const { return lackedToken; }
    const HttpResponse& Response() const;

    /// An error or sign-in page in place of data.
    bool IsHtmlPage() const;
    /// Answered, with neither an error status nor a page.
    bool HasData() const;
    /// Answered with something other than a page, whatever the status.
    bool IsAnswered() const { return !Response().IsNetworkError() && !IsHtmlPage(); }
    /// The body alone decides: the portal may say "true" with an error status.
    bool SaysTrue() const { return IsAnswered() && Response().Body == "true"; }
    template <class T>
    std::optional<T> Read() const {
        return HasData() ? Json::Read<T>(Response().Body) : std::nullopt;
    }

    /// "timeout", "unauthorized", "success", or "error - " with the status and the error text.
    std::string GetBackendError() const;
    /// Writes the error block, in debug builds. It leaves out the body of an answer that may carry a token.
    void LogError(std::string_view context) const;

private:
    void Authorize(std::optional<std::string> authorization);

    HttpRequest request;
    std::optional<HttpCall> call;
    HttpResponse noResponse;
    bool lackedToken = false;
};

}  // namespace wf
