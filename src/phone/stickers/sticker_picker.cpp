/*
 * Fills a picker with sticker buttons and reports the one that was tapped. The first `Show` builds
 * the buttons from the free and the unlocked stickers, and later ones only switch the object on
 * again. The choice is therefore fixed by the unlocks passed to that first call.
 */
#include "phone/stickers/sticker_picker.h"

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/find.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/records/unlockables.h"
#include "graffiti/shapes/shape_panel.h"

namespace wf {
namespace {

constexpr const char* kButtonTemplate = "Views/UI/PlaceableShapeUI";

// The result points into `path`, so the string has to outlive it.
std::string_view NameOf(const std::string& path) {
    return std::string_view(path).substr(path.rfind('/') + 1);
}

}  // namespace

WF_COMPONENT(StickerPickerContainerView);
WF_COMPONENT(PhotoInfoStickerUI);

void PhotoInfoStickerUI::Describe(Fields& f) {
    f("container", container);
    f("pagination", pagination);
    f("backButton", backButton);
}

void PhotoInfoStickerUI::Initialize() {
    Listen(backButton->ClickSignal, this, &PhotoInfoStickerUI::Hide);
    // Should `Show` have come first, the picker has to stay open: hiding it here would close what
    // was just opened.
    if (!areStickersInstantiated) Object().SetActive(false);
}

std::vector<std::shared_ptr<Sprite>> PhotoInfoStickerUI::ListStickers(
    const std::vector<UnlockableStencilModel>& unlocked) {
    std::vector<std::shared_ptr<Sprite>> stickers;
    for (const std::string& path : Resources::List<Sprite>("Stickers/FreeStickers"))
        if (auto sprite = Resources::Load<Sprite>(path)) stickers.push_back(std::move(sprite));

    // Both folders are searched as one list, since an unlocked entry holds a name and not the
    // folder its picture lies in.
    std::vector<std::string> lockable = Resources::List<Sprite>("Stickers/LockedStickers");
    std::ranges::move(Resources::List<Sprite>("Stickers/MissionRewardStickers"), std::back_inserter(lockable));
    for (const UnlockableStencilModel& entry : unlocked) {
        // One that content no longer has is left out without a word.
        if (const std::string* path = FindBy(lockable, NameOf, entry.StencilName))
            if (auto sprite = Resources::Load<Sprite>(*path)) stickers.push_back(std::move(sprite));
    }
    return stickers;
}

void PhotoInfoStickerUI::Show(const std::vector<UnlockableStencilModel>& stencils) {
    Object().SetActive(true);
    // `exchange` sets the flag and returns its old value: false on the first call, which goes on
    // to build the buttons, and true from then on.
    if (std::exchange(areStickersInstantiated, true)) return;
    for (auto& sticker : ListStickers(stencils)) AddButton(std::move(sticker));
}

void PhotoInfoStickerUI::AddButton(std::shared_ptr<Sprite> sticker) {
    const Ptr<View> made = InstantiateUIView(*context, kButtonTemplate, &Object());
    // A button that cannot be made, or that lacks its component, costs only its own sticker; the
    // loop in `Show` goes on with the next.
    if (!made) return;
    const Ptr<PlaceableShapeUIView> button = made->Object().GetComponent<PlaceableShapeUIView>();
    if (!button) return;
    button->Initialize(sticker, true, false, false);
    button->ClickedSignal.AddListener(this, [this](std::shared_ptr<Sprite> chosen) { OnStickerClicked(chosen); });
    container->AddChild(button->Object());
}

void PhotoInfoStickerUI::OnStickerClicked(std::shared_ptr<Sprite> sticker) {
    // Closed before the signal, so that a listener may open the picker again without this call
    // shutting it afterwards.
    Hide();
    StickerSelectedSignal.Invoke(std::move(sticker));
}

void PhotoInfoStickerUI::Hide() {
    Object().SetActive(false);
}

bool PhotoInfoStickerUI::IsShown() const {
    return Object().IsActiveSelf();
}

}  // namespace wf
