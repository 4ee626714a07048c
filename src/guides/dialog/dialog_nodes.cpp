/*
 * Makes two lists reachable without injection: the dialog nodes shared by guardians and the table
 * of contexts that follow a dialog. Each container enters itself in one global record when
 * initialised and leaves it when disposed, so `Instance` gives null outside that span.
 */
#include "guides/dialog/dialog_nodes.h"

#include "engine/core/global.h"

namespace wf {
namespace {

struct DialogContainers {
    Handle<GlobalDialogNodesContainer> Nodes;
    Handle<GlobalDialogToContextContainer> Contexts;
};

}  // namespace

WF_COMPONENT(GlobalDialogNodesContainer);
WF_COMPONENT(GlobalDialogToContextContainer);

void DialogContextData::Describe(Fields& f) {
    f("dialogKey", Dialog);
    f("availableContext", TargetContext);
}

Ptr<GlobalDialogNodesContainer> GlobalDialogNodesContainer::Instance() {
    return Global<DialogContainers>().Nodes.Get();
}

void GlobalDialogNodesContainer::Initialize() {
    Global<DialogContainers>().Nodes = this;
}

void GlobalDialogNodesContainer::Dispose() {
    Global<DialogContainers>().Nodes = nullptr;
}

Ptr<GlobalDialogToContextContainer> GlobalDialogToContextContainer::Instance() {
    return Global<DialogContainers>().Contexts.Get();
}

void GlobalDialogToContextContainer::Initialize() {
    Global<DialogContainers>().Contexts = this;
}

void GlobalDialogToContextContainer::Dispose() {
    Global<DialogContainers>().Contexts = nullptr;
}

std::optional<AvailableContextAfterDialog> GlobalDialogToContextContainer::ContextAfter(
    std::string_view dialogKey) const {
    // Stays empty without a match, so a caller can tell a dialog with no entry from one whose
    // entry says `Idle`.
    std::optional<AvailableContextAfterDialog> context;
    for (const DialogContextData& node : dialogToContextNodes) {
        // The loop does not stop at a match: if a key is listed with `Idle` and later with
        // `HospitalContext`, the result is `HospitalContext`.
        if (node.Dialog.DialogKey == dialogKey) context = node.TargetContext;
    }
    return context;
}

}  // namespace wf
