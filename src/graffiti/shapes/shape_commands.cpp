/*
 * Holds the commands that fill the shape drawer, open it for stickers, set up the first sticker
 * reward and record that a shape was used. The drawer is filled by a routine that takes each
 * kind's list from the catalogue and turns its entries into buttons in the same order.
 */
#include "graffiti/shapes/shape_commands.h"

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/find.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

/// Each button may have to decode its picture.
constexpr int kButtonsPerFrame = 6;

}  // namespace

void UnlockFirstSticker::Execute() {
    rewardStatus->IsLevelUp = false;
    rewardStatus->RewardType = RewardType::STICKER;
    rewardStatus->Stencil = Resources::Load<Sprite>("Stickers/LockedStickers/Sticker002");
}

Routine InstantiatePlaceableShapesCommand::BuildGrids() {
    int count = 0;
    for (const bool isSticker : {false, true}) {
        const auto shapes = isSticker ? ListStickers(*gameStateRef->Get()) : ListStencils(*gameStateRef->Get());
        for (const CatalogueShape& shape : shapes) {
            // The count runs on across both kinds, so the routine waits before buttons 0, 6, 12
            // and so on, wherever the stickers begin. `shapes` is a list of its own, so changes to
            // the game state during a wait do not disturb the loop.
            if (count++ % kButtonsPerFrame == 0) co_await NextFrame();
            AddButton(shape, isSticker);
        }
    }
    Release();
}

void InstantiatePlaceableShapesCommand::AddButton(const CatalogueShape& shape, bool isSticker) {
    const auto picture = Resources::Load<Sprite>(shape.Path);
    // `Initialize` reads the picture's name, so a path that yields no picture gets no button.
    if (!picture) return;

    const auto button = InstantiateUIView(*context, "Views/UI/PlaceableShapeUI")->GetComponent<PlaceableShapeUIView>();
    button->Initialize(picture, isSticker, shape.IsLocked, shape.IsNew);
    isSticker ? stickersContainerRef->Live()->AddChild(button->Object())
              : stencilsContainerRef->Live()->AddChild(button->Object());
}

void EnableStickerUICommand::Apply(IGraffitiToolUI& panel) {
    panel.EnableStickerButton();
    stencilsUIRef->Live()->ToggleSticker(true);
    // With the stencil tab inactive, the drawer's `OnShow` opens on the stickers whatever page
    // kind was remembered.
    stencilsUIRef->Live()->ToggleStencil(false);
}

void SetShapeModelAsUsedCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    auto& unlocked = *isSticker ? gameState.UnlockedStickers : gameState.UnlockedStencils;
    // `FindBy` gives a pointer into the game state's own list, so the flag is set on the record
    // itself.
    if (auto* entry = FindBy(unlocked, &UnlockableStencilModel::StencilName, sprite->Name())) entry->IsUsed = true;
}

}  // namespace wf
