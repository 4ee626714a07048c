#pragma once

#include <memory>
#include <thread>

#include "portal/exchange.h"

namespace httplib {
class Server;
}

namespace wf::portal {

/// Serves a handler over HTTP on loopback, on threads of its own, for as long as it lives.
class Server {
public:
    /// Accepts connections once it returns. Port 0 takes a free one. Throws std::runtime_error when the port is taken.
    Server(Handler handler, int port);
    /// Waits for the requests that are being answered.
    ~Server();

    int Port() const { return port; }
    /// Such as "http://127.0.0.1:8080".
    std::string Origin() const;

private:
    void AddRoutes();

    Handler handler;
    std::unique_ptr<httplib::Server> http;
    int port;
    std::thread listener;
};

}  // namespace wf::portal
