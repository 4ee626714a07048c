#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "framework/helpers/condition.h"
#include "framework/helpers/find.h"
#include "framework/helpers/label.h"
#include "gamedata/records/condition_types.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/mode/drawer.h"
#include "graffiti/shapes/selected_stencil_tool.h"
#include "graffiti/shapes/stencil.h"
#include "graffiti/shapes/used_art_item_condition.h"
#include "graffiti/surface/wall.h"

namespace wf {
namespace {

/// Holds once a shape of that kind has been unlocked, and then also makes the shape drawer open on that kind.
template <bool Stickers>
class HasShapesCondition : public Condition {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    bool Check() override {
        const auto gameState = gameStateModelRef->Get();
        if (!gameState || (Stickers ? gameState->UnlockedStickers : gameState->UnlockedStencils).empty()) return false;
        Preferences::SetInt(DrawerKeys::Of(*loginModelRef->Get(), DrawerKeys::kStickersShowing), Stickers);
        return true;
    }
};

class HasStencilsCondition : public HasShapesCondition<false> {};
class HasStickersCondition : public HasShapesCondition<true> {};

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

bool UsedArtItemCondition::Check() {
    const auto gameState = gameStateModelRef->Get();
    if (!gameState) return true;
    const auto used = [](const auto* entry) { return entry && entry->IsUsed; };
    switch (artItemType) {
        case ConditionArtItemType::Color:
            return colorPack == -1 ||
                   used(FindBy(gameState->UnlockedColorPacks, &UnlockableColorPackModel::Pack, colorPack));
        case ConditionArtItemType::Stencil:
        case ConditionArtItemType::Sticker: {
            if (!stencil) return true;
            auto& unlocked = artItemType == ConditionArtItemType::Sticker ? gameState->UnlockedStickers
                                                                          : gameState->UnlockedStencils;
            return used(FindBy(unlocked, &UnlockableStencilModel::StencilName, stencil->Name()));
        }
        default: return true;
    }
}

WF_COMPONENT(HasStencilsCondition);
WF_COMPONENT(HasStickersCondition);
WF_COMPONENT(UsedArtItemCondition);
WF_COMPONENT(MoveStencilToWorldPositionCondition);
WF_COMPONENT(ClickedPlacementButton);
WF_COMPONENT(EnablePlacementButtons);

}  // namespace wf
