/*
 * Finds the route for a request and runs its handler, with the body limit checked in between.
 * Refusals from the lookup, the limit or the handler all become error replies in Dispatch, while
 * other exceptions pass through to the caller.
 */
#include "portal/router.h"

namespace wf::portal {

// "/a/" covers "/a/" and "/a/b" but not "/a"; "/a" covers only itself.
bool Router::Route::Covers(const std::string& path) const {
    return Path.ends_with('/') ? path.starts_with(Path) : path == Path;
}

void Router::Add(std::string method, std::string path, Handler handler, std::size_t maxBodyBytes) {
    routes.push_back({std::move(method), std::move(path), std::move(handler), maxBodyBytes});
}

Reply Router::Dispatch(const Request& request) const {
    try {
        const Route& route = Find(request);
        if (request.Body.size() > route.MaxBodyBytes) throw Refusal(kTooLarge, "the body is too large");
        return route.Answer(request);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.Status, refusal.what());
    }
}

// The first route added that fits both path and method wins, so an exact path must be added before
// a prefix that also covers it. A path known only under other methods gives "method not allowed"
// instead of "no such address".
const Router::Route& Router::Find(const Request& request) const {
    bool pathKnown = false;
    for (const Route& route : routes) {
        if (!route.Covers(request.Path)) continue;
        if (route.Method == request.Method) return route;
        pathKnown = true;
    }
    throw pathKnown ? Refusal(kMethodNotAllowed, "method not allowed") : Refusal(kNotFound, "no such address");
}

}  // namespace wf::portal
