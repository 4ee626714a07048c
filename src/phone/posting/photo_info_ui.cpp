/*
 * Runs the page on which the player finishes a photo before posting it. It edits the post held in
 * the shared `PhoneStatus` in place: the caption on each change of the field, the picture with
 * each sticker placed, and the hunt choice when the post button is clicked. It sends nothing
 * itself but dispatches a done or a cancel signal, on which the phone's context acts.
 */
#include "phone/posting/photo_info_ui.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "framework/core/coroutine_helper.h"
#include "framework/ui/animated_button.h"
#include "gamedata/save/game_state_model.h"
#include "phone/frame/phone_status.h"
#include "phone/posting/posting_signals.h"
#include "phone/stickers/sticker_picker.h"

namespace wf {

WF_COMPONENT(PhotoInfoUIView);

void PhotoInfoUIView::Describe(Fields& f) {
    f("photoImage", photoImage);
    f("editableText", editableText);
    f("postButton", postButton);
    f("cancelButton", cancelButton);
    f("photoHuntButton", photoHuntButton);
    f("photoHuntToggle", photoHuntToggle);
    f("stickerButton", stickerButton);
    f("stickerUI", stickerUI);
    f("stickerPlaceToolUI", stickerPlaceToolUI);
}

void PhotoInfoUIView::Initialize() {
    photoInfoUIRef->Set(this);
    const std::shared_ptr<PhotoPostModel> post = phoneStatus->PostBeingMade;
    if (post) photoImage->SetTexture(post->PhotoTexture);

    isCaptionShown = false;
    captionDelay = CoroutineHelper::Delay(kCaptionDelaySeconds, {this, &PhotoInfoUIView::ShowCaption});
    Listen(editableText->ValueChanged, this, [this](const std::string& text) {
        // Until `ShowCaption` has run, the field does not yet hold the post's caption. Storing a
        // change before that could wipe the text of a post brought back after a failed upload.
        if (!isCaptionShown) return;
        if (const auto& made = phoneStatus->PostBeingMade) made->Text = text;
    });

    Listen(postButton->ClickSignal, this, &PhotoInfoUIView::OnPostClicked);
    Listen(cancelButton->ClickSignal, this, &PhotoInfoUIView::OnCancelButtonClickSignal);
    Listen(photoHuntButton->ClickSignal, this, &PhotoInfoUIView::OnPhotoHuntClicked);
    Listen(stickerButton->ClickSignal, this, &PhotoInfoUIView::OnStickerClicked);
    Listen(stickerUI->StickerSelectedSignal, this,
           [this](std::shared_ptr<Sprite> sticker) { stickerPlaceToolUI->Show(std::move(sticker)); });
    Listen(stickerPlaceToolUI->PlaceStickerButtonTappedEvent, this, &PhotoInfoUIView::OnStickerPlaced);
    Listen(stickerPlaceToolUI->DeleteSelectedStencilTappedEvent, this, [this] { stickerPlaceToolUI->Hide(); });

    // The toggle knows just on and off, so the hunt's id is remembered here for `OnPostClicked`.
    // For a post of hunt 7, posting with the toggle on writes 7, and with it off writes -1.
    if (post && post->PhotoHuntId != PhotoPostModel::kNoPhotoHunt) cachedPhotoHuntId = post->PhotoHuntId;
    const bool huntRuns = std::ranges::any_of(gameStateRef->Get()->PhotoHunts, [](const auto& hunt) {
        return hunt && hunt->IsActive() && !hunt->IsCompleted();
    });
    // The toggle starts on when the post names a hunt and some hunt is active and not completed.
    photoHuntToggle->SetToggle(post && post->PhotoHuntId != PhotoPostModel::kNoPhotoHunt && huntRuns);

    stickerPlaceToolUI->SetReferences(*canvasUIRef);
}

void PhotoInfoUIView::Dispose() {
    // Stops the pending delay, so that `ShowCaption` cannot run on a page that is being torn down.
    captionDelay.Stop();
    // A tool left open would strand its buttons on the canvas and keep touches on the interface from counting as such.
    if (stickerPlaceToolUI) stickerPlaceToolUI->Hide();
}

void PhotoInfoUIView::ShowCaption() {
    const auto& post = phoneStatus->PostBeingMade;
    editableText->SetText(post && post->Text ? *post->Text : "");
    // Set after the text, so that a change raised by filling the field is not written back into
    // the post.
    isCaptionShown = true;
}

void PhotoInfoUIView::SetPhotoHuntToggleVisible(bool visible) {
    photoHuntButton->Object().SetActive(visible);
}

// Closes at most one of the two per call, the sticker being placed before the picker. With both
// open, the back key has to be pressed twice.
bool PhotoInfoUIView::CloseStickerTool() {
    if (stickerPlaceToolUI && stickerPlaceToolUI->IsShown()) {
        stickerPlaceToolUI->Hide();
        return true;
    }
    if (stickerUI && stickerUI->IsShown()) {
        stickerUI->Hide();
        return true;
    }
    return false;
}

// The post must be complete before the done signal goes out, because the upload starts from it:
// first the open sticker, then the hunt choice, then the end of text entry. Without a post the
// click does nothing.
void PhotoInfoUIView::OnPostClicked() {
    const auto& post = phoneStatus->PostBeingMade;
    if (!post) return;
    // What the player sees on the photo is what goes out, also a sticker not yet placed.
    if (stickerPlaceToolUI->IsShown()) stickerPlaceToolUI->ForcePlace();
    const bool forHunt = photoHuntToggle->IsOn();
    post->UseForPhotoHunt = forHunt;
    post->PhotoHuntId = forHunt ? cachedPhotoHuntId : PhotoPostModel::kNoPhotoHunt;
    EndCaptionEditing();
    photoInfoDoneButtonClickedEvent->Dispatch();
}

void PhotoInfoUIView::OnCancelButtonClickSignal() {
    EndCaptionEditing();
    photoInfoCancelButtonClickedEvent->Dispatch();
}

void PhotoInfoUIView::OnPhotoHuntClicked() {
    photoHuntToggle->SetToggle(!photoHuntToggle->IsOn());
}

void PhotoInfoUIView::OnStickerClicked() {
    // The list is read at each click, so the picker opens with the stickers unlocked by then.
    stickerUI->Show(gameStateRef->Get()->UnlockedStickers);
}

// The result replaces the post's picture, so the next sticker is drawn over the earlier ones and a
// placed one cannot be taken off again. The tool closes even when there was nothing to stamp.
void PhotoInfoUIView::OnStickerPlaced(const StickerPlaceToolUI::PlacementData& placement) {
    const auto& post = phoneStatus->PostBeingMade;
    if (post && post->PhotoTexture && placement.Sprite) {
        post->PhotoTexture = StampTexture(*post->PhotoTexture, *placement.Sprite->GetTexture(), placement.Position,
                                          placement.Scale, placement.Rotation);
        photoImage->SetTexture(post->PhotoTexture);
    }
    stickerPlaceToolUI->Hide();
}

std::shared_ptr<Texture> PhotoInfoUIView::StampTexture(const Texture& picture, const Texture& stamp, Vec2 position,
                                                       float scale, float rotation) {
    Picture pixels = StickerStamp::PixelsOf(picture);
    // When the picture's pixels cannot be had, a black picture of the same size takes their place,
    // so the stamp still has something to land on and the result keeps its size.
    if (pixels.IsEmpty()) pixels = Picture(picture.Width(), picture.Height(), kBlackPixel);
    StickerStamp::Stamp(pixels, StickerStamp::PixelsOf(stamp), position, scale, rotation);
    return std::make_shared<Texture>(std::move(pixels));
}

void PhotoInfoUIView::EndCaptionEditing() {
    if (editableText->IsEditing()) editableText->EndEdit();
}

// Despite the popout mode the page goes at once, without an animation. Text entry ends first,
// while the field still exists.
void PhotoInfoUIView::PopoutAndDestroy() {
    EndCaptionEditing();
    Destroy();
}

}  // namespace wf
