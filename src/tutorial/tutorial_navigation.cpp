#include "tutorial/tutorial_navigation.h"

#include "framework/ui/animated_panel.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

class TutorialNavigationUIView : public View, public ITutorialNavigationUI {
public:
    void Describe(Fields& f) override {
        f("animatedPanel", animatedPanel);
        f("animatedPanelLeftArrow", animatedPanelLeftArrow);
        f("animatedPanelRightArrow", animatedPanelRightArrow);
    }

    void Initialize() override {
        tutorialNavigationUIRef->Set(this);
        SetVisibleLeftArrow(false, true);
        SetVisibleRightArrow(false, true);
    }

    void SetVisible(bool visible, bool instant) override {
        if (gameStateModelRef->Get()->HasVisitedBlock("park")) return animatedPanel->PopOut();
        animatedPanel->SetPoppedIn(visible, instant);
    }
    void SetVisibleLeftArrow(bool visible, bool instant) override {
        animatedPanelLeftArrow->SetPoppedIn(visible, instant);
    }
    void SetVisibleRightArrow(bool visible, bool instant) override {
        animatedPanelRightArrow->SetPoppedIn(visible, instant);
    }

private:
    Inject<Ref<ITutorialNavigationUI>> tutorialNavigationUIRef{this, "tutorialNavigationUIRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    Handle<AnimatedPanel> animatedPanel;
    Handle<AnimatedPanel> animatedPanelLeftArrow;
    Handle<AnimatedPanel> animatedPanelRightArrow;
};

}  // namespace

WF_COMPONENT(TutorialNavigationUIView);

}  // namespace wf
