#include "engine/core/log.h"
#include "framework/helpers/condition.h"
#include "framework/helpers/object_id.h"
#include "framework/ui/animated_button.h"
#include "gamedata/libraries/dialog_conditions.h"
#include "world/areas/area.h"

namespace wf {
namespace {

/// Starts obstructed, and asks its condition once, at the end of the frame in which it is initialised: by then the
/// actors have their records.
class ObstructionView : public View {
protected:
    void Describe(Fields& f) override { f("condition", condition); }

    void Awake() override {
        if (!condition) condition = GetComponent<Condition>();
        SetObstructed(true);
    }

private:
    virtual void SetObstructed(bool isObstructed) = 0;

    void Initialize() override { StartRoutine(ApplyCondition()); }

    Routine ApplyCondition() {
        co_await WaitForEndOfFrame();
        if (condition) {
            SetObstructed(!condition->Check());
        } else {
            Log::Error("The obstruction {} has no condition.", Object().HierarchyPath());
        }
    }

    Handle<Condition> condition;
};

/// Shows one of two objects. Each is given by a link, or by an id if it is in another file.
class SetActiveObstructionView : public ObstructionView {
    void Describe(Fields& f) override {
        ObstructionView::Describe(f);
        f("enabledWhenObstructed", enabledWhenObstructed);
        f("enabledWhenObstructedId", enabledWhenObstructedId);
        f("disabledWhenObstructed", disabledWhenObstructed);
        f("disabledWhenObstructedId", disabledWhenObstructedId);
    }

    void Awake() override {
        if (!enabledWhenObstructedId.empty()) enabledWhenObstructed = ObjectId::Find(enabledWhenObstructedId);
        if (!disabledWhenObstructedId.empty()) disabledWhenObstructed = ObjectId::Find(disabledWhenObstructedId);
        ObstructionView::Awake();
    }

    void SetObstructed(bool isObstructed) override {
        if (disabledWhenObstructed) disabledWhenObstructed->SetActive(!isObstructed);
        if (enabledWhenObstructed) enabledWhenObstructed->SetActive(isObstructed);
    }

    Handle<SceneObject> enabledWhenObstructed;
    std::string enabledWhenObstructedId;
    Handle<SceneObject> disabledWhenObstructed;
    std::string disabledWhenObstructedId;
};

class EnableButtonObstructionView : public ObstructionView {
    void Describe(Fields& f) override {
        ObstructionView::Describe(f);
        f("obstructedButton", obstructedButton);
    }

    void SetObstructed(bool isObstructed) override {
        isObstructed ? obstructedButton->Disable() : obstructedButton->Enable();
    }

    Handle<AnimatedButton> obstructedButton;
};

/// Keeps an area's right end shut for as long as the dialog condition on or below its object fails.
class BlockArea3Central : public View {
    void Describe(Fields& f) override { f("thisView", thisView); }

    void Initialize() override { thisCondition = Object().GetComponentInChildren<DialogKeyCondition>(); }

    void Update() override {
        if (!thisCondition || !thisView) return;
        const bool isObstructed = !thisCondition->Check();
        if (isObstructed != thisView->IsRightTransitionObstructed())
            thisView->SetRightTransitionObstructed(isObstructed);
    }

    Handle<IArea> thisView;
    Handle<DialogKeyCondition> thisCondition;
};

}  // namespace

WF_COMPONENT(SetActiveObstructionView);
WF_COMPONENT(EnableButtonObstructionView);
WF_COMPONENT(BlockArea3Central);

}  // namespace wf
