/*
 * Builds the device button's menu of apps, reports taps on them, and supplies the popup that says
 * why an app is locked. The device button copies one template per app and gives each copy a
 * callback that dispatches a tap as an event carrying the app. A locked app reports its taps the
 * same way, so whoever listens has to tell the two cases apart. The device button and the popup
 * each enter themselves in an injected reference, through which they can be reached.
 */
#include "progression/inventory/device_button.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/ref.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/localization/localization_model.h"
#include "progression/inventory/inventory_signals.h"

namespace wf {

WF_COMPONENT(DeviceSubButtonUI);
WF_COMPONENT(DeviceButtonUIView);

void DeviceSubButtonUI::Describe(Fields& f) {
    f("button", button);
    f("lockedButton", lockedButton);
    f("label", label);
    f("icon", icon);
    f("newIndicator", newIndicator);
    f("smartphoneIcon", smartphoneIcon);
    f("missionsIcon", missionsIcon);
    f("messagingIcon", messagingIcon);
}

void DeviceSubButtonUI::Setup(const LocalizationModel& loc, InventoryItem app, Callback<InventoryItem> onClicked) {
    AppButton = app;
    onClick = std::move(onClicked);
    // A repeated `Setup` replaces the app and the callback but must not listen again, or one tap
    // would call `onClick` twice.
    if (!listening) {
        button->ClickSignal.AddListener(this, &DeviceSubButtonUI::OnClick);
        lockedButton->ClickSignal.AddListener(this, &DeviceSubButtonUI::OnClick);
        listening = true;
    }
    // The text key is built from the app's name in lower case: a name of "Missions" asks for
    // "phone-app-missions".
    label->SetText(loc.GetText("phone-app-" + Utf8::ToLower(ToText(app))));
    const Asset<Sprite>* sprite = app == InventoryItem::Smartphone  ? &smartphoneIcon
                                  : app == InventoryItem::Missions  ? &missionsIcon
                                  : app == InventoryItem::Messaging ? &messagingIcon
                                                                    : nullptr;
    // Two things can be lacking: the pointer is null for an app without a picture here, and the
    // asset is empty when none was assigned. Either way the icon is hidden, so the template's own
    // picture does not show.
    if (sprite && *sprite) icon->SetSprite(sprite->Shared());
    icon->Object().SetActive(sprite && *sprite);
    // `Setup` clears the indicator, so it has to be switched on afterwards.
    newIndicator->SetActive(false);
}

// The locked button's active state is the only record of availability, and `Available` reads it
// back from there. `Setup` does not touch it, so a new copy keeps the template's state until this
// is called.
void DeviceSubButtonUI::SetAvailable(bool available) {
    lockedButton->Object().SetActive(!available);
    button->SetInteractable(available);
}

bool DeviceSubButtonUI::Available() const {
    return !lockedButton->Object().IsActiveSelf();
}

void DeviceSubButtonUI::SetNewIndicatorVisible(bool visible) {
    newIndicator->SetActive(visible);
}

bool DeviceSubButtonUI::NewIndicatorVisible() const {
    return newIndicator->IsActiveSelf();
}

void DeviceSubButtonUI::OnClick() {
    if (onClick) onClick(AppButton);
}

void DeviceButtonUIView::Describe(Fields& f) {
    GeneralButtonUIView::Describe(f);
    subMenu.Describe(f);
    f("buttonPrefab", buttonPrefab);
}

void DeviceButtonUIView::Awake() {
    GeneralButtonUIView::Awake();
    subMenu.Awake();
}

void DeviceButtonUIView::Initialize() {
    GeneralButtonUIView::Initialize();
    deviceButtonUIRef->Set(this);
    HideSubMenu();
    // A view handed on to a parent is initialised again; its apps are there already.
    if (buttons.empty()) {
        // The copies join the template's parent in this order.
        for (InventoryItem app : {InventoryItem::Messaging, InventoryItem::Missions, InventoryItem::Smartphone})
            Spawn(app);
    }
    // The template stands for no app, so it is hidden once the copies are made.
    buttonPrefab->Object().SetActive(false);
}

void DeviceButtonUIView::Spawn(InventoryItem app) {
    SceneObject& original = buttonPrefab->Object();
    // The result is dereferenced at once, so the template has to carry a `DeviceSubButtonUI`.
    auto& copy = *original.Copy(original.Parent()).GetComponent<DeviceSubButtonUI>();
    copy.Setup(*locRef->Get(), app,
               {this, [this](InventoryItem tapped) { deviceAppButtonClickedEvent->Dispatch(tapped); }});
    buttons.emplace_back(&copy);
    // The copy is switched on explicitly, as a template that is switched off would otherwise give
    // a hidden button.
    copy.Object().SetActive(true);
}

void DeviceButtonUIView::ShowSubMenu() {
    subMenu.Show();
}

void DeviceButtonUIView::HideSubMenu() {
    subMenu.Hide();
}

void DeviceButtonUIView::SetAppNewIndicatorVisible(InventoryItem app, bool visible) {
    for (const Handle<DeviceSubButtonUI>& each : buttons) {
        // A handle that has gone empty is passed over, and an app without a button here changes
        // nothing.
        if (each && each->AppButton == app) each->SetNewIndicatorVisible(visible);
    }
}

void DeviceButtonUIView::SetAppAvailable(InventoryItem app, bool available) {
    for (const Handle<DeviceSubButtonUI>& each : buttons) {
        if (each && each->AppButton == app) each->SetAvailable(available);
    }
}

namespace {

// Shows why an app cannot be opened. `Initialize` registers the popup, and `SetLockedReason` then
// gives it the picture and text for one app. The OK button only dispatches its event; the popup
// stays until `PopoutAndDestroy` is called.
class AppLockedPopupUIView : public View, public IAppLockedPopupUI {
public:
    void Describe(Fields& f) override {
        f("panel", panel);
        f("okButton", okButton);
        f("appIcon", appIcon);
        f("reasonLabel", reasonLabel);
        f("pixwellIcon", pixwellIcon);
        f("missionsIcon", missionsIcon);
        f("messagingIcon", messagingIcon);
    }

    void Initialize() override {
        popupRef->Set(this);
        Listen(okButton->ClickSignal, this, [this] { okEvent->Dispatch(); });
    }

    void Dispose() override {
        // Cleared only while it still points here: another popup may have registered since, and
        // its entry must survive this one's disposal.
        if (popupRef->Get() == this) popupRef->Set(nullptr);
    }

    void SetLockedReason(InventoryItem app) override {
        const char* key = nullptr;
        const Asset<Sprite>* sprite = nullptr;
        switch (app) {
            case InventoryItem::Smartphone:
                key = "popup-pixwell-locked-disillusionment";
                sprite = &pixwellIcon;
                break;
            case InventoryItem::Missions:
                key = "popup-missions-locked";
                sprite = &missionsIcon;
                break;
            case InventoryItem::Messaging:
                key = "popup-messaging-locked";
                sprite = &messagingIcon;
                break;
            default: break;
        }
        // An app without a case above leaves the popup's text and icon as they were.
        if (!key) {
            Log::Warning("AppLockedPopupUIView not implemented for {}", ToText(app));
            return;
        }
        // Each case that sets `key` sets `sprite` as well, so the pointer is good here. The asset
        // itself may still be empty, and then the icon keeps its former picture while the text
        // changes.
        if (*sprite) appIcon->SetSprite(sprite->Shared());
        reasonLabel->SetText(locRef->Get()->GetText(key));
    }

    void PopoutAndDestroy() override {
        // Started before the view component is removed, since `panel` is a member of this view and
        // may be gone afterwards.
        panel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    Inject<Ref<IAppLockedPopupUI>> popupRef{this, "popupRef"};
    Inject<PopupAppLockedOkClickedEvent> okEvent{this, "okEvent"};
    Inject<Ref<LocalizationModel>> locRef{this, "locRef"};

    Handle<AnimatedPanel> panel;
    Handle<AnimatedButton> okButton;
    Handle<Image> appIcon;
    Handle<Text> reasonLabel;
    Asset<Sprite> pixwellIcon, missionsIcon, messagingIcon;
};

WF_COMPONENT(AppLockedPopupUIView);

}  // namespace
}  // namespace wf
