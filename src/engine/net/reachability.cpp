/*
 * Sends a probe to the portal, judges its answer and repeats. Update collects the finished answer
 * and, once nextProbeTime passes, sends the next one, so at most one probe is held at a time.
 * Status changes go through SetStatus, which tells listeners of real changes only.
 */
#include "engine/net/reachability.h"

#include "engine/core/clock.h"

namespace wf {
namespace {

constexpr int kProbeTimeoutSeconds = 5;
constexpr double kSecondsBetweenChecks = 10;
constexpr double kSecondsBetweenRetries = 3;

ReachabilityStatus Judge(const HttpResponse& response) {
    if (response.IsNetworkError() || response.IsHttpError()) return ReachabilityStatus::Error;
    return response.Body == "wallflower" ? ReachabilityStatus::Verified : ReachabilityStatus::Mismatch;
}

}  // namespace

void Reachability::SetPortal(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    portal = std::move(url);
    ForceReverification();
}

void Reachability::ForceReverification() {
    // Dropped first, so that Update cannot judge an answer from the earlier address; a probe
    // present below then means one was just sent.
    probe.reset();
    if (!portal.empty()) Probe();
    SetStatus(probe ? ReachabilityStatus::PendingVerification : ReachabilityStatus::Offline);
}

void Reachability::Update() {
    if (probe && probe->IsDone()) {
        const ReachabilityStatus found = Judge(probe->Response());
        probe.reset();
        // Counted from the answer, not from the request.
        nextProbeTime =
            Time::RealTime() + (found == ReachabilityStatus::Verified ? kSecondsBetweenChecks : kSecondsBetweenRetries);
        SetStatus(found);
    } else if (!probe && !portal.empty() && Time::RealTime() >= nextProbeTime) {
        Probe();
    }
}

void Reachability::Probe() {
    probe = Http::Send(*this, {.Url = portal + "/reachability", .TimeoutSeconds = kProbeTimeoutSeconds});
}

void Reachability::SetStatus(ReachabilityStatus value) {
    // The new value is stored before the event, so a listener that reads Status() sees it.
    if (std::exchange(status, value) != value) StatusChanged.Invoke(value);
}

}  // namespace wf
