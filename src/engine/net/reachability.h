#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/net/http.h"

namespace wf {

/// `Offline`: there is no portal to ask. `Error`: it did not answer. `Mismatch`: something else answered in its place.
WF_ENUM(ReachabilityStatus, Offline, PendingVerification, Error, Mismatch, Verified);

/// Knows the portal's address and asks it every few seconds whether it is there. Reached by `Global<Reachability>()`.
class Reachability : public Owner {
public:
    /// Invoked on each change of the status. The routine checks never pass through `PendingVerification`.
    Event<ReachabilityStatus> StatusChanged;

    /// Scheme, host and port, with no slash at the end; empty when there is no portal.
    const std::string& Portal() const { return portal; }
    void SetPortal(std::string url);

    ReachabilityStatus Status() const { return status; }
    bool IsVerified() const { return status == ReachabilityStatus::Verified; }
    /// Asks anew. The status is pending until the answer, or `Offline` at once when there is no portal.
    void ForceReverification();

    /// The frame calls this.
    void Update();

private:
    void Probe();
    void SetStatus(ReachabilityStatus value);

    std::string portal;
    ReachabilityStatus status = ReachabilityStatus::Offline;
    std::optional<HttpCall> probe;
    double nextProbeTime = 0;
};

}  // namespace wf
