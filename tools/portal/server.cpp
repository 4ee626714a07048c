#include "portal/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "portal/router.h"

namespace wf::portal {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kAnyPath = ".*";

/// The library's default lets a second server share the port, and half the requests with it.
void AllowQuickRestart(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// The library's queue holds five connections and drops the rest of a burst, which then waits a second to try again.
constexpr int kListenQueue = 128;

int Bind(httplib::Server& http, int port) {
    int listening = -1;
    http.set_socket_options([&listening](int socket) {
        AllowQuickRestart(socket);
        listening = socket;
    });
    http.set_tcp_nodelay(true);
    const int bound = port == 0 ? http.bind_to_any_port(kLoopback) : (http.bind_to_port(kLoopback, port) ? port : -1);
    // Asked again, a listening socket takes the longer queue.
    if (bound >= 0 && listening >= 0) listen(listening, kListenQueue);
    http.set_socket_options(AllowQuickRestart);
    return bound;
}

Request HeadOf(const httplib::Request& source, std::string origin) {
    const std::size_t mark = source.target.find('?');
    return {.Method = source.method,
            .Path = source.path,
            .Query = mark == std::string::npos ? "" : source.target.substr(mark + 1),
            .Authorization = source.get_header_value("Authorization"),
            .BlobType = source.get_header_value("x-ms-blob-type"),
            .Body = "",
            .Origin = std::move(origin)};
}

/// Counts the bytes as they arrive: a declared length says nothing about a chunked or compressed body.
std::string ReadBody(const httplib::Request& source, const httplib::ContentReader& reader) {
    if (source.is_multipart_form_data()) throw Refusal(kUnsupportedType, "multipart bodies are not accepted");
    if (!source.has_header("Content-Length") && !source.has_header("Transfer-Encoding")) return "";

    bool tooLarge = source.get_header_value<std::uint64_t>("Content-Length") > kMaxBodyBytes;
    std::string body;
    const bool complete = !tooLarge && reader([&](const char* data, std::size_t size) {
        tooLarge = body.size() + size > kMaxBodyBytes;
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
    });
    if (tooLarge) throw Refusal(kTooLarge, "the body is too large");
    if (!complete) throw Refusal(kBadRequest, "the body is incomplete");
    return body;
}

void Write(Reply reply, httplib::Response& response) {
    response.status = reply.Status;
    response.body = std::move(reply.Body);
    response.set_header("Content-Type", reply.ContentType);
}

}  // namespace

Server::Server(Handler handler, int wantedPort)
    : handler(std::move(handler)), http(std::make_unique<httplib::Server>()), port(Bind(*http, wantedPort)) {
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
    // An idle connection would hold a worker thread, and the shutdown with it.
    http->set_keep_alive_max_count(1);
    AddRoutes();
    listener = std::thread([this] { http->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    http->stop();
    listener.join();
}

std::string Server::Origin() const {
    return fmt::format("http://{}:{}", kLoopback, port);
}

void Server::AddRoutes() {
    const httplib::Server::Handler withoutBody = [this](const auto& source, auto& response) {
        Write(handler(HeadOf(source, Origin())), response);
    };
    const httplib::Server::HandlerWithContentReader withBody = [this](const auto& source, auto& response,
                                                                      const auto& reader) {
        try {
            Request request = HeadOf(source, Origin());
            request.Body = ReadBody(source, reader);
            Write(handler(request), response);
        } catch (const Refusal& refusal) {
            Write(ErrorReply(refusal.Status, refusal.what()), response);
        }
    };
    http->Get(kAnyPath, withoutBody).Delete(kAnyPath, withoutBody);
    http->Post(kAnyPath, withBody).Put(kAnyPath, withBody).Patch(kAnyPath, withBody).Delete(kAnyPath, withBody);
    // Bounds the requests that match no route above, whose bodies the library reads by itself.
    http->set_payload_max_length(kMaxBodyBytes);
}

}  // namespace wf::portal
