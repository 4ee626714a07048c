#pragma once

#include "graffiti/mode/drawer.h"
#include "graffiti/mode/tool_panel.h"
#include "graffiti/shapes/shape_catalogue.h"
#include "graffiti/shapes/shape_panel.h"

namespace wf {

struct GameStateModel;

struct RewardStatus;

using SetStencilsUIVisibleCommand = SetDrawerVisibleCommand<IGraffitiStencilsUI>;

/// Makes the welcome sticker the reward to hand out.
class UnlockFirstSticker : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};

    void Execute() override;
};

/// Fills both grids of the shape drawer over a few frames.
class InstantiatePlaceableShapesCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<IStencilsContainerUI>> stencilsContainerRef{this, "stencilsContainerRef"};
    Inject<Ref<IStickersContainerUI>> stickersContainerRef{this, "stickersContainerRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void ExecuteOverTime() override { StartRoutine(BuildGrids()); }
    Routine BuildGrids();
    void AddButton(const CatalogueShape& shape, bool isSticker);
};

/// Opens the shape drawer to the player, with the stickers only.
class EnableStickerUICommand : public PanelCommand<IGraffitiToolUI> {
    Inject<Ref<IGraffitiStencilsUI>> stencilsUIRef{this, "stencilsUIRef"};

    void Apply(IGraffitiToolUI& panel) override;
};

/// Free shapes have no record, and stay without one.
class SetShapeModelAsUsedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<bool> isSticker{this, "isSticker"};
    InjectParameter<std::shared_ptr<Sprite>> sprite{this, "sprite"};

    void Execute() override;
};

}  // namespace wf
