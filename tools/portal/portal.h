#pragma once

#include <memory>

#include "portal/exchange.h"
#include "portal/settings.h"

namespace wf::portal {

/// The whole backend as a function from request to reply. A Server puts it on a socket.
class Portal {
public:
    /// Opens or creates the data; throws std::exception when it cannot.
    explicit Portal(Settings settings);
    ~Portal();

    /// Safe to call from any thread. Requests are answered one at a time.
    Reply Handle(const Request& request);

    /// The Authorization value with which a game may post to the event hub at this origin.
    std::string EventHubToken(std::string_view origin) const;

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace wf::portal
