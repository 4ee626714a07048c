#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wf::portal {

enum Status : int {
    kOk = 200,
    kCreated = 201,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,
    kNotFound = 404,
    kMethodNotAllowed = 405,
    kConflict = 409,
    kTooLarge = 413,
    kUnsupportedType = 415,
    kServerError = 500,
};

/// The decoded names and values of a query string or a URL-encoded body.
class Form {
public:
    Form() = default;
    /// Throws a Refusal on a broken escape.
    explicit Form(std::string_view encoded);

    /// Throws a Refusal when the name is absent.
    const std::string& Require(const std::string& name) const;
    bool Has(const std::string& name) const { return values.contains(name); }

private:
    std::map<std::string, std::string> values;
};

struct Request {
    std::string Method;
    std::string Path;
    /// Still encoded, without the question mark.
    std::string Query;
    std::string Authorization;
    std::string BlobType;
    std::string Body;
    /// Scheme, host and port that the server listens on; never taken from the client.
    std::string Origin;
};

struct Reply {
    int Status = kOk;
    std::string Body;
    std::string ContentType = "text/plain; charset=utf-8";
};

using Handler = std::function<Reply(const Request&)>;

/// Ends a request with a 4xx status and a short reason that is safe to show to the client.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), Status(status) {}
    int Status;
};

/// The bare text "true" or "false".
Reply BoolReply(bool value);
Reply ErrorReply(int status, std::string_view reason);

/// Escapes all but the unreserved characters, with lower-case digits.
std::string PercentEncode(std::string_view text);
std::string AsciiLower(std::string text);
/// Seconds since 1970 as a time in UTC, like 2024-05-17T09:30:00Z.
std::string IsoTimeText(std::int64_t seconds);
/// Throws a Refusal unless the whole text is a decimal number.
std::int64_t ParseInteger(std::string_view text);

}  // namespace wf::portal
