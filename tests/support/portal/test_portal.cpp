/*
 * Runs a portal backend behind a local server, records its requests and lets tests inject faults.
 * Every request passes through Answer, where Admit picks the fault and the backend replies unless
 * the fault brings its own reply. The mutex guards the requests and faults, which the test and the
 * server both use.
 */
#include "support/portal/test_portal.h"

#include <algorithm>

namespace wf {
namespace {

bool Matches(const portal::Request& request, std::string_view text) {
    // Searches text such as "POST /login", so a method, part of a path or both will do; an empty
    // text matches everything.
    return (request.Method + " " + request.Path).find(text) != std::string::npos;
}

}  // namespace

TestPortal::TestPortal(std::filesystem::path dataFolder, std::filesystem::path seed)
    : dataFolder(std::move(dataFolder)), seed(std::move(seed)) {
    Start();
}

TestPortal::~TestPortal() {
    Stop();
}

void TestPortal::Stop() {
    // Also ends the delays Admit is still waiting out.
    ClearFaults();
    // Goes before the backend, which Answer uses.
    server.reset();
    backend.reset();
}

void TestPortal::Start() {
    backend.emplace(portal::Settings{
        .DataFolder = dataFolder, .SeedFolder = seed, .Now = [this] { return std::time(nullptr) + clockOffset; }});
    // Asks for the port kept from the previous start, so a restart can keep its address.
    server.emplace(std::bind_front(&TestPortal::Answer, this), port);
    port = server->Port();
    url = server->Origin();
}

void TestPortal::Inject(PortalFault fault) {
    const std::scoped_lock lock(mutex);
    faults.push_back(std::move(fault));
}

void TestPortal::ClearFaults() {
    const std::scoped_lock lock(mutex);
    faults.clear();
    faultsCleared.notify_all();
}

std::vector<portal::Request> TestPortal::Requests(std::string_view matching) const {
    const std::scoped_lock lock(mutex);
    std::vector<portal::Request> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const auto& request) { return Matches(request, matching); });
    return found;
}

portal::Reply TestPortal::Answer(const portal::Request& request) {
    const PortalFault fault = Admit(request);
    portal::Reply reply = fault.Reply ? *fault.Reply : backend->Handle(request);
    if (fault.Tamper) fault.Tamper(reply);
    return reply;
}

PortalFault TestPortal::Admit(const portal::Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const auto found =
        std::ranges::find_if(faults, [&](const auto& fault) { return Matches(request, fault.Matching); });
    // A copy, because ClearFaults may empty the list during the wait below.
    const PortalFault fault = found == faults.end() ? PortalFault() : *found;
    // Waiting releases the mutex, so other requests can enter. Clearing the faults cuts the delay
    // short, but the chosen fault still applies.
    faultsCleared.wait_for(lock, fault.Delay, [this] { return faults.empty(); });
    return fault;
}

}  // namespace wf
