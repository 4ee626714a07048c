#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/i_context.h"
#include "framework/core/view.h"
#include "graffiti/mode/drawer.h"

namespace wf {

class AnimatedButton;
class Sprite;
struct UnlockableStencilModel;

/// The pages of the sticker picker.
class StickerPickerContainerView : public PagedContainerView {};

/// The stickers that a photo can take: the free ones, then those the player has unlocked, in the order of unlocking.
/// Its buttons are made the first time it opens, once for the screen's life.
class PhotoInfoStickerUI : public View {
public:
    /// A sticker was chosen; the picker has closed.
    Event<std::shared_ptr<Sprite>> StickerSelectedSignal;

    void Describe(Fields& f) override;
    void Initialize() override;

    void Show(const std::vector<UnlockableStencilModel>& stencils);
    void Hide();
    bool IsShown() const;

    /// The free stickers and the pictures of the unlocked ones that exist, in the picker's order.
    static std::vector<std::shared_ptr<Sprite>> ListStickers(const std::vector<UnlockableStencilModel>& unlocked);

private:
    void AddButton(std::shared_ptr<Sprite> sticker);
    void OnStickerClicked(std::shared_ptr<Sprite> sticker);

    Inject<IContext> context{this, "context"};

    Handle<StickerPickerContainerView> container;
    Handle<SceneObject> pagination;
    Handle<AnimatedButton> backButton;
    bool areStickersInstantiated = false;
};

}  // namespace wf
