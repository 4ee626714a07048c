/*
 * Maps the contexts that can be reached from a root by making one of each class, and prints the
 * map as text. Walk follows the context commands in the response tables and fills places;
 * FindSites then needs the complete list to collect where each type is injected. List and Describe
 * only read the two results. Places refer to each other by index into places: the root is 0, and a
 * negative Parent or Maker means that there is none.
 */
#include "wiring/wiring.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>

#include "engine/scene/component.h"
#include "framework/core/command_binder.h"
#include "framework/core/signal_response.h"

namespace wf {
namespace {

using Internal::AbstractCommand;
using Internal::CommandBinder;
using Internal::SignalResponse;

/// Every command of a context's tables: its own responses first, then those for its children; in each response the
/// chain, then what runs on an abort and on finishing.
template <class Visit>
void ForEachCommand(const Context& context, Visit visit) {
    // The binders are borrowed from the context, so a visitor must not change its tables while
    // this runs. Visitors may let other containers grow.
    std::vector<const CommandBinder*> binders{&context.Responses()};
    for (const auto& [child, binder] : context.ChildResponses()) binders.push_back(binder.get());
    for (const CommandBinder* binder : binders) {
        for (const CommandBinder::Entry& entry : binder->Entries()) {
            for (const SignalResponse& response : entry.responses) {
                for (const auto& command : response.Commands()) visit(*binder, entry, *command);
                if (const AbstractCommand* command = response.AbortCommand()) visit(*binder, entry, *command);
                if (const AbstractCommand* command = response.FinishCommand()) visit(*binder, entry, *command);
            }
        }
    }
}

// Gives "Name(a, b)", or the bare name when there are no arguments. typeid sees through the
// reference to the command's actual class.
std::string Step(const AbstractCommand& command) {
    const std::vector<std::string> arguments = command.Arguments();
    const std::string name = TypeName(typeid(command));
    return arguments.empty() ? name : fmt::format("{}({})", name, fmt::join(arguments, ", "));
}

// The words stand between two names in Describe, as in "A, in the place of B", where B is the
// maker and not necessarily the parent.
std::string Relation(MadeContext::Place where) {
    switch (where) {
        case MadeContext::Place::State: return "a state of";
        case MadeContext::Place::Child: return "beside the state of";
        case MadeContext::Place::Heir: return "in the place of";
    }
    return {};
}

// Compares addresses, not classes: two signals of one class are different signals here. Null means
// that the binder does not answer this one.
const CommandBinder::Entry* EntryFor(const CommandBinder& binder, const AbstractSignal& signal) {
    const auto& entries = binder.Entries();
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.signal.get() == &signal; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

// Makes one component of each registered type just to ask whether it is a root; the component is
// dropped and the context that it gave is kept. The contexts come back without Initialize, which
// the caller runs before it builds a WiringMap.
std::vector<std::shared_ptr<Context>> NewContextRoots() {
    std::vector<std::shared_ptr<Context>> roots;
    for (const ComponentType* type : ComponentType::All()) {
        const auto component = type->Create();
        if (const auto* root = dynamic_cast<const AbstractContextRoot*>(component.get())) {
            roots.push_back(root->NewContext());
        }
    }
    return roots;
}

// The root must already be owned by a shared_ptr, or shared_from_this throws. The map shares that
// ownership.
WiringMap::WiringMap(Context& root) {
    places.push_back({root.shared_from_this(), root.Name()});
    Walk();
    FindSites();
}

// Children before their parents, so that no removal reaches a context that is still listed.
WiringMap::~WiringMap() {
    // Every context is appended after its parent, so going backwards is enough. The loop stops
    // before index 0: the root belongs to the caller, who removes it.
    for (size_t index = places.size() - 1; index > 0; --index) places[index].Instance->Remove(false);
}

// Each context is made once, in the first place that a table gives it, exactly as its maker would attach it.
void WiringMap::Walk() {
    // One entry per class is what ends the walk when tables make each other's contexts in a
    // circle. The root's class is entered first, so a table that makes it again adds a maker and
    // no place.
    std::map<std::type_index, int> placeOf{{typeid(*places.front().Instance), 0}};
    // places is also the queue: the body appends to it and the size is read anew each round. An
    // append may move the Place objects, so no reference to one may be held across it; the
    // contexts themselves stay where they are.
    for (int index = 0; index < static_cast<int>(places.size()); ++index) {
        ForEachCommand(*places[index].Instance, [&](const CommandBinder&, const auto&, const AbstractCommand& command) {
            const auto* maker = dynamic_cast<const ContextCommand*>(&command);
            for (const MadeContext& made : maker ? maker->Makes() : std::vector<MadeContext>()) {
                // An heir takes over its maker's parent. If place 5 has parent 2, a state that it
                // makes gets parent 5 and an heir gets parent 2, while Maker is 5 for both. An
                // heir of the root gets no parent.
                const int parent = made.Where == MadeContext::Place::Heir ? places[index].Parent : index;
                const std::shared_ptr<Context> context = made.Create();
                // The class is known only once the context exists, so a repeated one is made and
                // then dropped here, before it gets a parent or Initialize.
                if (const auto [found, isNew] = placeOf.try_emplace(typeid(*context), std::ssize(places)); !isNew) {
                    Place& known = places[found->second];
                    // A maker is named once, even if several of its lines make the same context.
                    if (known.Maker != index && std::ranges::count(known.OtherMakers, index) == 0) {
                        known.OtherMakers.push_back(index);
                    }
                    continue;
                }
                if (parent >= 0) context->SetParent(places[parent].Instance.get());
                context->Initialize(false);
                places.push_back({context, context->Name(), parent, index, made.Where});
            }
        });
    }
}

void WiringMap::FindSites() {
    // A labelled signal is another instance than the one that the responses answer.
    const auto note = [&](const Internal::Injectable& subject, const std::string& where, bool namesField) {
        // Every injected type is noted, signal or not; Describe later picks out the sites whose
        // type is the signal that it prints.
        for (const Internal::InjectedFieldDescription& field : Internal::Injector::Describe(subject)) {
            if (field.IsParameter || !field.Label.empty()) continue;
            sites.push_back({field.Type, namesField ? fmt::format("{}, field {}", where, field.Name) : where});
        }
    };
    for (const Place& place : places) {
        ForEachCommand(*place.Instance, [&](const CommandBinder& binder, const CommandBinder::Entry& entry,
                                            const AbstractCommand& command) {
            // Reads like "AContext on BSignal: C(1)". The field's name is left out, so two fields
            // of one type in a command give equal sites, which are merged at the end.
            note(command, fmt::format("{} on {}: {}", Answerer(binder), entry.type->Id.Name(), Step(command)), false);
        });
    }
    // The views that content names, and those that tables make by class.
    std::set<std::type_index> views;
    const auto noteView = [&](const View& view) {
        // A view class counts once, whether content or a table brings it up first. Sites hold only
        // types and text, so the view may be destroyed right after this.
        if (views.insert(typeid(view)).second) note(view, fmt::format("view {}", TypeName(typeid(view))), true);
    };
    for (const ComponentType* type : ComponentType::All()) {
        const std::shared_ptr<Component> component = type->Create();
        if (const auto* view = dynamic_cast<const View*>(component.get())) noteView(*view);
    }
    for (const Place& place : places) {
        ForEachCommand(*place.Instance, [&](const CommandBinder&, const auto&, const AbstractCommand& command) {
            const auto* maker = dynamic_cast<const ContextCommand*>(&command);
            if (const auto view = maker ? maker->NewView() : nullptr) noteView(*view);
        });
    }
    // A field that a command or view gives twice, or a table that repeats a line, is one place.
    std::vector<Site> unique;
    // The first of equal sites stays, which keeps the order in which they were found.
    for (Site& site : sites) {
        const auto same = [&](const Site& other) { return other.Signal == site.Signal && other.Where == site.Where; };
        if (std::ranges::none_of(unique, same)) unique.push_back(std::move(site));
    }
    sites = std::move(unique);
}

// A binder knows only the context that it came from. Finding its address among that context's
// child responses tells an `OnChild` table, "A, for B", from the context's own, "A".
std::string WiringMap::Answerer(const CommandBinder& binder) const {
    const Context& origin = binder.Origin();
    for (const auto& [child, childBinder] : origin.ChildResponses()) {
        if (childBinder.get() == &binder) return fmt::format("{}, for {}", origin.Name(), TypeName(child));
    }
    return origin.Name();
}

// Both "GraffitiContext" and "Graffiti" find the same place; case counts. The pointer leads into
// places, which no longer changes after the constructor, so it is good for the life of the map.
const WiringMap::Place* WiringMap::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        places, [&](const Place& place) { return place.Name == name || place.Name == fmt::format("{}Context", name); });
    return found == places.end() ? nullptr : &*found;
}

std::string WiringMap::List() const {
    std::string text;
    // The lambda gets itself as an argument because it cannot name itself. A parent's index is
    // lower than its child's, so the recursion ends.
    const auto print = [&](const auto& self, int parent, int depth) -> void {
        for (int index = 0; index < static_cast<int>(places.size()); ++index) {
            const Place& place = places[index];
            if (place.Parent != parent) continue;
            // Pads an empty string to two spaces per level: depth 2 gives four spaces.
            text += fmt::format("{:{}}{}", "", depth * 2, place.Name);
            if (place.Where == MadeContext::Place::Child) text += " (beside the state)";
            if (place.Where == MadeContext::Place::Heir)
                text += fmt::format(" (in the place of {})", places[place.Maker].Name);
            text += '\n';
            self(self, index, depth + 1);
        }
    };
    // Starts with the places that have no parent: the root and any heirs of it.
    print(print, -1, 0);
    return text;
}

// The place must come from this map's Find, since its indices are looked up in places.
std::string WiringMap::Describe(const Place& place) const {
    // The contexts from the root down to this one, whose responses and child responses a dispatch here can reach.
    std::vector<const Place*> path{&place};
    while (path.back()->Parent >= 0) path.push_back(&places[path.back()->Parent]);
    std::ranges::reverse(path);
    // For a path Root, A, B these are Root's own responses, Root's for A, A's own, A's for B, and
    // B's own.
    std::set<const CommandBinder*> reached;
    for (size_t step = 0; step < path.size(); ++step) {
        reached.insert(&path[step]->Instance->Responses());
        // The last context has no next one on the path; its responses for its children do not
        // concern it.
        if (step + 1 == path.size()) break;
        const auto& children = path[step]->Instance->ChildResponses();
        const auto child = children.find(typeid(*path[step + 1]->Instance));
        if (child != children.end()) reached.insert(child->second.get());
    }

    // The signals of its own `On` lines, then those that only its parent's `OnChild` lines answer.
    std::vector<const CommandBinder::Entry*> answered;
    const auto add = [&](const CommandBinder& binder) {
        for (const auto& entry : binder.Entries()) {
            const auto same = [&](const auto* other) { return other->signal == entry.signal; };
            // Entries without a signal are left out, since the signal is dereferenced below. A
            // signal in both tables is listed once, from the context's own.
            if (entry.signal && std::ranges::none_of(answered, same)) answered.push_back(&entry);
        }
    };
    add(place.Instance->Responses());
    if (place.Parent >= 0) {
        const auto& children = places[place.Parent].Instance->ChildResponses();
        const auto child = children.find(typeid(*place.Instance));
        if (child != children.end()) add(*child->second);
    }

    std::string text = place.Name;
    if (place.Maker >= 0) text += fmt::format(", {} {}", Relation(place.Where), places[place.Maker].Name);
    for (const int maker : place.OtherMakers) text += fmt::format(" (also made by {})", places[maker].Name);
    text += '\n';
    for (const CommandBinder::Entry* answer : answered) {
        const AbstractSignal& signal = *answer->signal;
        text += fmt::format("\n{}\n", TypeName(typeid(signal)));
        for (const auto& binder : signal.Responders()) {
            // The map keeps its contexts alive together, so a signal may also have responders off
            // this path, such as a sibling's; they are skipped.
            if (!reached.contains(binder.get())) continue;
            const CommandBinder::Entry* entry = EntryFor(*binder, signal);
            if (!entry) continue;
            for (const SignalResponse& response : entry->responses) {
                text += fmt::format("  {}{}{}\n", Answerer(*binder), response.ExecuteParallel ? ", all at once" : "",
                                    response.RevertOnAbort ? ", reverted on abort" : "");
                for (const auto& command : response.Commands()) text += fmt::format("    {}\n", Step(*command));
                // An empty chain may still have commands for abort or finish, which follow this
                // line.
                if (response.Commands().empty()) text += "    (nothing)\n";
                if (const AbstractCommand* command = response.AbortCommand()) {
                    text += fmt::format("    on abort: {}\n", Step(*command));
                }
                if (const AbstractCommand* command = response.FinishCommand()) {
                    text += fmt::format("    on finish: {}\n", Step(*command));
                }
            }
        }
        const TypeId type = answer->type->Id;
        std::vector<std::string> from;
        // Entering and leaving need no injected field, so no site would show them.
        if (type == TypeId::Of<EnterContextSignal>()) from.emplace_back("the context itself, as it is entered");
        if (type == TypeId::Of<LeaveContextSignal>()) from.emplace_back("the context itself, as it is left");
        for (const Site& site : sites) {
            // Sites are matched by type over the whole map, so this also names tables of contexts
            // that are not on the path.
            if (site.Signal == type) from.push_back(site.Where);
        }
        text += from.empty() ? "  dispatched from no table or view\n" : "  dispatched from\n";
        for (const std::string& where : from) text += fmt::format("    {}\n", where);
    }
    return text;
}

}  // namespace wf
