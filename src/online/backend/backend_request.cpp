/*
 * Sends one request and sorts its answer into data, page or error. `SendAuthorized` adds the
 * header and then goes through `Send`, and the judging methods read by way of `Response`, which
 * falls back to an empty response when there is no call. Use an object for one send, because
 * `Authorize` appends a header and replaces none.
 */
#include "online/backend/backend_request.h"

#include "engine/core/log.h"
#include "gamedata/build/build_parameters.h"
#include "online/backend/backend_info.h"

namespace wf {

Routine BackendRequest::Send() {
    call = Http::Send(*this, request);
    co_await *call;
}

Routine BackendRequest::SendAuthorized() {
    // Read before the token is fetched, so that a logout during a refresh counts as well.
    const int logouts = BackendInfo::LogoutCount();
    const Callback<std::optional<std::string>> onToken{this, &BackendRequest::Authorize};
    co_await BackendInfo::GetAuthToken(onToken);
    if (lackedToken) co_return;
    co_await Send();
    // Dropping the call makes `Response` fall back to `noResponse`, so the old player's data
    // cannot reach the caller.
    if (BackendInfo::LogoutCount() != logouts) call.reset();
}

void BackendRequest::Authorize(std::optional<std::string> authorization) {
    lackedToken = !authorization;
    if (authorization) request.Headers.emplace_back("Authorization", std::move(*authorization));
}

const HttpResponse& BackendRequest::Response() const {
    return call ? call->Response() : noResponse;
}

// The marker is looked for anywhere in the body, in exactly this case.
bool BackendRequest::IsHtmlPage() const {
    return Response().Body.find("!DOCTYPE") != std::string::npos;
}

bool BackendRequest::HasData() const {
    return !Response().IsNetworkError() && !Response().IsHttpError() && !IsHtmlPage();
}

// A timeout is tested first and so wins over any status. A page with status 200 counts as
// "unauthorized", and 201 reads as "error - 201 - " plus the error text.
std::string BackendRequest::GetBackendError() const {
    const HttpResponse& response = Response();
    if (response.Error.find("timeout") != std::string::npos) return "timeout";
    if (response.Status == BackendInfo::ErrorCodes::UNAUTHORIZED) return "unauthorized";
    if (response.Status == BackendInfo::ErrorCodes::SUCCEED) return IsHtmlPage() ? "unauthorized" : "success";
    return fmt::format("error - {} - {}", response.Status, response.Error);
}

void BackendRequest::LogError(std::string_view context) const {
    // Also guards the progress readings below, which need a call.
    if (!call || !BuildParameters::DebugBuild()) return;
    const HttpResponse& response = Response();
    const bool carriesToken = Url() == BackendInfo::TokenCall() || Url() == BackendInfo::CreateUserCall();
    Log::Warning(
        "=========== START ERROR LOG {0} ===========\n"
        "isHttpError{1} responseCode {2} error {3}\n"
        "www.downloadHandler.text {4}\n"
        "www.downloadProgress {5}\n"
        "www.uploadProgress {6}\n"
        "www.timeout {7}\n"
        "=========== END ERROR LOG {0} ===========",
        context, response.IsHttpError() ? "True" : "False", response.Status, response.Error,
        carriesToken ? "" : response.Body, call->DownloadProgress(), call->UploadProgress(), request.TimeoutSeconds);
}

}  // namespace wf
