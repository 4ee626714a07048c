/*
 * Holds the hint texts placed in the scenes, picks the one that fits the moment, and shows it.
 * Area hints join shared collections and tell which area they belong to, while the block's hint
 * sets itself as a single reference. Each picks its node only when asked, so a change in the
 * conditions counts from the next request on. The box on screen is handed no node: it reads the
 * shared status as it initialises, so the status must be filled before the box is created.
 */
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "world/areas/area_view_reference.h"
#include "world/hints/hints.h"
#include "world/hints/notice.h"

namespace wf {
namespace {

// Works for idle and obstruction nodes alike, as it needs only the dialog and the conditions. Take
// nodes with the dialogs a, b, a and spawn times 5, 7, 10, of which only the last holds: the key
// is a, and the search returns the first node, with 5. Nodes that share a dialog should therefore
// share their other settings.
template <class Node>
std::optional<Node> ChooseNode(const std::vector<Node>& nodes) {
    std::vector<ConditionHelper::KeyConditionsNode> keyConditionalNodes;
    for (const Node& node : nodes) keyConditionalNodes.push_back({node.Dialog.DialogKey, node.Conditions});
    const std::optional<std::string> key = ConditionHelper::GetConditionKey(keyConditionalNodes);
    // No key means that no node qualifies, which callers see as an empty node. An empty list ends
    // here too.
    if (!key) return std::nullopt;
    // Dereferenced without a test, which relies on the key being one of those passed in above.
    return *std::ranges::find_if(nodes, [&](const Node& node) { return node.Dialog.DialogKey == *key; });
}

// The interface is a virtual base, so the one implementation of the choice here also serves
// IAreaIdleHint and IBlockIdleHint in the derived views. Without that they would have a second,
// unimplemented copy of it.
class IdleHintView : public View, public virtual IIdleHint {
public:
    void Describe(Fields& f) override { f("idleHintNodes", idleHintNodes); }

    std::optional<IdleHintNode> GetConditionalIdleHintNode() const override { return ChooseNode(idleHintNodes); }

private:
    std::vector<IdleHintNode> idleHintNodes;
};

class AreaIdleHintView : public IdleHintView, public IAreaIdleHint {
    void Describe(Fields& f) override {
        // Without the base call the nodes would not be among the described fields.
        IdleHintView::Describe(f);
        f("parentAreaReference", parentAreaReference);
    }

    void Initialize() override { Join(idleHintRefs, this); }

    bool IsInArea(const IArea* area) const override { return parentAreaReference.RefersTo(area); }

    Inject<Refs<IAreaIdleHint>> idleHintRefs{this, "idleHintRefs"};

    AreaViewReference parentAreaReference;
};

class BlockIdleHintView : public IdleHintView, public IBlockIdleHint {
    void Describe(Fields& f) override {
        IdleHintView::Describe(f);
        f("exceptionAreaViewReferences", exceptionAreaViewReferences);
    }

    // There is one slot for the block: a second such view would take the place of the first.
    void Initialize() override { blockIdleHintRef->Set(this); }

    bool IsExceptionArea(const IArea* area) const override {
        // With no exceptions listed this is false for every area.
        return std::ranges::any_of(exceptionAreaViewReferences,
                                   [&](const AreaViewReference& exception) { return exception.RefersTo(area); });
    }

    Inject<Ref<IBlockIdleHint>> blockIdleHintRef{this, "blockIdleHintRef"};

    std::vector<AreaViewReference> exceptionAreaViewReferences;
};

// Does not derive from IdleHintView, because its nodes have neither spawn time nor subject.
class AreaObstructionHintView : public View, public IAreaObstructionHint {
    void Describe(Fields& f) override {
        f("parentAreaReference", parentAreaReference);
        f("obstructionHintNodes", obstructionHintNodes);
    }

    void Initialize() override { Join(obstructionHintRefs, this); }

    bool IsInArea(const IArea* area) const override { return parentAreaReference.RefersTo(area); }

    std::optional<ObstructionHintNode> GetConditionalObstructionHintNode() const override {
        return ChooseNode(obstructionHintNodes);
    }

    Inject<Refs<IAreaObstructionHint>> obstructionHintRefs{this, "obstructionHintRefs"};

    AreaViewReference parentAreaReference;
    std::vector<ObstructionHintNode> obstructionHintNodes;
};

class IdleHintUIView : public View, public IIdleHintUI {
    void Describe(Fields& f) override {
        f("text", text);
        f("animatedPanel", animatedPanel);
    }

    void Initialize() override {
        idleHintUIRef->Set(this);
        // Both stand in one place, and the hint has the newer word.
        if (const auto notice = noticeUIRef->Live()) notice->PopoutAndDestroy();
        // With an empty status the text keeps what it already holds.
        if (const auto& node = idleHintStatus->Node) {
            // Index 0 is the first sentence; if the library has no text for it, the box is left
            // blank.
            text->SetText(dialogLibraryRef->Get()->GetSentenceText(node->Dialog.DialogKey, 0).value_or(""));
        }
    }

    void PopoutAndDestroy() override {
        animatedPanel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
        idleHintUIDestroyedEvent->Dispatch();
    }

    Inject<Ref<DialogLibraryModel>> dialogLibraryRef{this, "dialogLibraryRef"};
    Inject<Ref<IIdleHintUI>> idleHintUIRef{this, "idleHintUIRef"};
    Inject<Ref<INoticeUI>> noticeUIRef{this, "noticeUIRef"};
    Inject<IdleHintStatus> idleHintStatus{this, "idleHintStatus"};
    Inject<IdleHintUIDestroyedEvent> idleHintUIDestroyedEvent{this, "idleHintUIDestroyedEvent"};

    Handle<Text> text;
    Handle<AnimatedPanel> animatedPanel;
};

}  // namespace

WF_COMPONENT(AreaIdleHintView);
WF_COMPONENT(BlockIdleHintView);
WF_COMPONENT(AreaObstructionHintView);
WF_COMPONENT(IdleHintUIView);

// Fields go by the quoted names, which differ from the members': Dialog is described as
// "dialogKey".
void HintNode::Describe(Fields& f) {
    f("dialogKey", Dialog);
    f("conditions", Conditions);
}

// Not virtual, so this hides the base's version and has to call it, or the dialog and conditions
// would be missing. ObstructionHintNode adds nothing and gets by with the inherited one.
void IdleHintNode::Describe(Fields& f) {
    HintNode::Describe(f);
    f("repeating", Repeating);
    f("spawnTime", SpawnTime);
    f("subject", Subject);
}

}  // namespace wf
