#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/context.h"

namespace wf {

/// A new root of each kind that content can start, found among the registered components, not yet initialised.
std::vector<std::shared_ptr<Context>> NewContextRoots();

/// Every context that a root's tables can make, found by walking them, each attached where its maker would put it but
/// never entered, so that its signals and responses are those of a running game. Nothing is dispatched.
///
/// Give it a root of its own: the responses that a context makes for its children are shared by the child's class, so
/// a child of a class that the map attaches too would lose them once the map is gone.
class WiringMap {
public:
    struct Place {
        std::shared_ptr<Context> Instance;
        std::string Name;
        /// Where it is attached, and whose table makes it; -1 for the root.
        int Parent = -1;
        int Maker = -1;
        MadeContext::Place Where = MadeContext::Place::State;
        /// Other contexts whose tables make it too.
        std::vector<int> OtherMakers;
    };

    /// The contexts stay attached to `root` until the map goes, which removes them without leave signals. Removing the
    /// root before then would dispatch theirs.
    explicit WiringMap(Context& root);
    ~WiringMap();
    WiringMap(const WiringMap&) = delete;
    WiringMap& operator=(const WiringMap&) = delete;

    /// The root first, then in the order in which the tables were walked.
    const std::vector<Place>& Places() const { return places; }
    /// By class name, with or without the ending "Context".
    const Place* Find(std::string_view name) const;

    /// The contexts as a tree, one to a line.
    std::string List() const;
    /// Each signal that the context answers, with the responses that a dispatch runs in their order, and the commands
    /// and views that inject that signal.
    std::string Describe(const Place& place) const;

private:
    struct Site {
        TypeId Signal;
        std::string Where;
    };

    void Walk();
    void FindSites();
    /// "GameContext", or "GameContext, for GraffitiContext" for a child's responses.
    std::string Answerer(const Internal::CommandBinder& binder) const;

    std::vector<Place> places;
    std::vector<Site> sites;
};

}  // namespace wf
