#include "engine/platform/preferences.h"
#include "framework/helpers/condition.h"
#include "framework/helpers/label.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/shapes/selected_stencil_tool.h"
#include "graffiti/shapes/stencil.h"
#include "graffiti/surface/wall.h"
#include "graffiti/tools/drawer.h"

namespace wf {
namespace {

/// Holds once a sticker has been unlocked, and then also makes the shape drawer open on its stickers.
class HasStickersCondition : public Condition {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    bool Check() override {
        const auto gameState = gameStateModelRef->Get();
        if (!gameState || gameState->UnlockedStickers.empty()) return false;
        Preferences::SetInt(DrawerKeys::Of(*loginModelRef->Get(), DrawerKeys::kStickersShowing), 1);
        return true;
    }
};

/// Holds when the selected shape has been moved for a while and lies on a wall that takes paint, and also when there is
/// no shape or no wall to ask that of.
class MoveStencilToWorldPositionCondition : public Condition {
    Inject<Ref<ITransformable>> selectedTransformableRef{this, "selectedTransformableRef", Label::Selected};
    Inject<Refs<IWall>> walls{this, "walls", Label::OfCurrentArea};

    float maxDistance = 0.1f;
    float minMoveDuration = 0.5f;

    void Describe(Fields& f) override {
        f("maxDistance", maxDistance);
        f("minMoveDuration", minMoveDuration);
    }

    bool Check() override {
        const auto selected = selectedTransformableRef->Live();
        if (!selected || walls->Count() == 0) return true;

        const Vec3 position = selected->WorldPosition();
        const auto carriesIt = [&](const IWall& wall) {
            return !wall.NotEditable() && glm::distance(position, wall.ClosestPointOnBounds(position)) < maxDistance;
        };
        return selected->MoveDuration() > minMoveDuration && walls->Find(carriesIt);
    }
};

/// Holds once the selection's buttons have gone: a sticker was placed, or a sticker or stencil deleted. A stencil has
/// no place button, so the lack of one cannot count.
class ClickedPlacementButton : public Condition {
    Inject<Ref<ISelectedStencilToolUI>> stencilToolUI{this, "stencilToolUI"};

    bool Check() override {
        const auto tool = stencilToolUI->Live();
        return !tool || !tool->AreButtonsShown();
    }
};

/// Always holds, and shows the frame and its buttons whenever it is asked.
class EnablePlacementButtons : public Condition {
    Inject<Ref<ISelectedStencilToolUI>> stencilToolUI{this, "stencilToolUI"};

    bool Check() override {
        if (const auto tool = stencilToolUI->Live()) tool->SetVisible(true);
        return true;
    }
};

}  // namespace

WF_COMPONENT(HasStickersCondition);
WF_COMPONENT(MoveStencilToWorldPositionCondition);
WF_COMPONENT(ClickedPlacementButton);
WF_COMPONENT(EnablePlacementButtons);

}  // namespace wf
