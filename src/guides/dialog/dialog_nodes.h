#pragma once

#include <optional>
#include <vector>

#include "framework/helpers/condition.h"
#include "gamedata/libraries/dialog_key_reference.h"
#include "guides/dialog/dialog_status.h"

namespace wf {

/// A dialog that a guardian may speak. Of a list, the last node whose conditions hold is chosen.
using DialogNode = ConditionHelper::KeyConditionsNode;

struct DialogContextData {
    DialogKeyReference Dialog;
    AvailableContextAfterDialog TargetContext = AvailableContextAfterDialog::Idle;

    void Describe(Fields& f);
};

/// The nodes that every guardian tries after its own.
class GlobalDialogNodesContainer : public View {
public:
    /// Null before the global condition sets are made.
    static Ptr<GlobalDialogNodesContainer> Instance();

    void Describe(Fields& f) override { f("globalDialogNodes", globalDialogNodes); }
    void Initialize() override;
    void Dispose() override;

    const std::vector<DialogNode>& Nodes() const { return globalDialogNodes; }

private:
    std::vector<DialogNode> globalDialogNodes;
};

/// Says which guardian dialogs lead somewhere other than back to the street.
class GlobalDialogToContextContainer : public View {
public:
    /// Null before the global condition sets are made.
    static Ptr<GlobalDialogToContextContainer> Instance();

    void Describe(Fields& f) override { f("dialogToContextNodes", dialogToContextNodes); }
    void Initialize() override;
    void Dispose() override;

    /// By the last entry for that dialog; none when there is no entry.
    std::optional<AvailableContextAfterDialog> ContextAfter(std::string_view dialogKey) const;

private:
    std::vector<DialogContextData> dialogToContextNodes;
};

}  // namespace wf
