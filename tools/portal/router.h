#pragma once

#include <vector>

#include "portal/exchange.h"

namespace wf::portal {

/// The most that any route accepts; the server stops reading beyond it.
inline constexpr std::size_t kMaxBodyBytes = 256 << 20;

/// The table of routes. A path that ends in "/" matches anything below it.
class Router {
public:
    static constexpr std::size_t kSmallBodyBytes = 32 << 10;

    void Add(std::string method, std::string path, Handler handler, std::size_t maxBodyBytes = kSmallBodyBytes);

    /// A Refusal thrown by the route becomes its reply.
    Reply Dispatch(const Request& request) const;

private:
    struct Route {
        std::string Method;
        std::string Path;
        Handler Answer;
        std::size_t MaxBodyBytes;

        bool Covers(const std::string& path) const;
    };

    const Route& Find(const Request& request) const;

    std::vector<Route> routes;
};

}  // namespace wf::portal
