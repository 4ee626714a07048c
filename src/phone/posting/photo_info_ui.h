#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_view.h"
#include "phone/stickers/sticker_place_tool.h"
#include "phone/stickers/sticker_stamp.h"

namespace wf {

class AnimatedButton;
class AnimatedToggle;
class ICanvasUI;
class PhotoInfoCancelButtonClickedEvent;
class PhotoInfoDoneButtonClickedEvent;
class PhotoInfoStickerUI;
class RawImage;
class TextField;
class Texture;
struct GameStateModel;
struct PhoneStatus;

/// The page after the shutter: the photo, its caption, its stickers and whether it counts for the photo hunt.
class IPhotoInfoUI : public virtual IUIView {
public:
    virtual void SetPhotoHuntToggleVisible(bool visible) = 0;
    /// Closes the sticker picker or the sticker being placed, as their own back buttons do; false when neither was
    /// open.
    virtual bool CloseStickerTool() = 0;

protected:
    ~IPhotoInfoUI() = default;
};

/// Writes the caption into the post being made as it is typed, so the post always holds the latest text, and burns
/// each placed sticker into its picture at once.
class PhotoInfoUIView : public View, public IPhotoInfoUI {
public:
    static constexpr int STICKER_SIZE = StickerStamp::STICKER_SIZE;
    /// The caption is put into its field this long after the page opens.
    static constexpr float kCaptionDelaySeconds = 0.1f;

    void Describe(Fields& f) override;
    void Initialize() override;
    void Dispose() override;
    void PopoutAndDestroy() override;

    void SetPhotoHuntToggleVisible(bool visible) override;
    bool CloseStickerTool() override;
    void OnCancelButtonClickSignal();

    /// A new texture of the picture's size with the stamp drawn over it (see `StickerStamp::Stamp`). Needs nothing of
    /// a screen.
    static std::shared_ptr<Texture> StampTexture(const Texture& picture, const Texture& stamp, Vec2 position,
                                                 float scale, float rotation);

private:
    void ShowCaption();
    void OnPostClicked();
    void OnPhotoHuntClicked();
    void OnStickerClicked();
    void OnStickerPlaced(const StickerPlaceToolUI::PlacementData& placement);
    void EndCaptionEditing();

    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IPhotoInfoUI>> photoInfoUIRef{this, "photoInfoUIRef"};
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<PhotoInfoDoneButtonClickedEvent> photoInfoDoneButtonClickedEvent{this, "photoInfoDoneButtonClickedEvent"};
    Inject<PhotoInfoCancelButtonClickedEvent> photoInfoCancelButtonClickedEvent{this,
                                                                                "photoInfoCancelButtonClickedEvent"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};

    Handle<RawImage> photoImage;
    Handle<TextField> editableText;
    Handle<AnimatedButton> postButton;
    Handle<AnimatedButton> cancelButton;
    Handle<AnimatedButton> photoHuntButton;
    Handle<AnimatedToggle> photoHuntToggle;
    Handle<AnimatedButton> stickerButton;
    Handle<PhotoInfoStickerUI> stickerUI;
    Handle<StickerPlaceToolUI> stickerPlaceToolUI;

    int cachedPhotoHuntId = 0;
    bool isCaptionShown = false;
    RoutineHandle captionDelay;
};

}  // namespace wf
