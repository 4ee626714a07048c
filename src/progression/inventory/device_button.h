#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/resources.h"
#include "framework/core/signal.h"
#include "framework/ui/general_button.h"
#include "framework/ui/ui_view.h"
#include "gamedata/records/inventory_model.h"
#include "progression/inventory/sub_menu.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class CanvasGroup;
class DeviceAppButtonClickedEvent;
class Image;
class Sprite;
class Text;
struct LocalizationModel;

/// The device's button in the opened inventory was pressed.
class DeviceButtonClickedEvent : public Signal<> {};
/// OK on the popup that says why an app is still locked.
class PopupAppLockedOkClickedEvent : public Signal<> {};

/// The device's button, with its menu of apps.
class IDeviceButtonUI : public virtual IGeneralButtonUI {
public:
    virtual bool SubMenuVisible() const = 0;
    virtual void ShowSubMenu() = 0;
    /// The apps take no touches from here on, also while the menu is still animating out.
    virtual void HideSubMenu() = 0;
    virtual void SetAppNewIndicatorVisible(InventoryItem app, bool visible) = 0;
    virtual void SetAppAvailable(InventoryItem app, bool available) = 0;

protected:
    ~IDeviceButtonUI() = default;
};

/// One app in the device's menu. A locked app still reports its taps, so that the player hears why it is locked.
class DeviceSubButtonUI : public Component {
public:
    void Describe(Fields& f) override;

    /// The label is the text of "phone-app-" and the app's name; the mark for new starts hidden.
    void Setup(const LocalizationModel& loc, InventoryItem app, Callback<InventoryItem> onClick);
    void SetAvailable(bool available);
    void SetNewIndicatorVisible(bool visible);
    bool NewIndicatorVisible() const;
    bool Available() const;

    InventoryItem AppButton = InventoryItem::Missions;

private:
    void OnClick();

    Handle<AnimatedButton> button;
    Handle<AnimatedButton> lockedButton;
    Handle<Text> label;
    Handle<Image> icon;
    Handle<SceneObject> newIndicator;
    Asset<Sprite> smartphoneIcon, missionsIcon, messagingIcon;
    Callback<InventoryItem> onClick;
    bool listening = false;
};

class DeviceButtonUIView : public GeneralButtonUIView<DeviceButtonClickedEvent>, public IDeviceButtonUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    bool SubMenuVisible() const override { return subMenu.Visible(); }
    void ShowSubMenu() override;
    void HideSubMenu() override;
    void SetAppNewIndicatorVisible(InventoryItem app, bool visible) override;
    void SetAppAvailable(InventoryItem app, bool available) override;

    /// The menu's apps, in their order.
    std::vector<Handle<DeviceSubButtonUI>> Apps() const { return buttons; }

private:
    void Awake() override;
    void Spawn(InventoryItem app);

    Inject<Ref<IDeviceButtonUI>> deviceButtonUIRef{this, "deviceButtonUIRef"};
    Inject<DeviceAppButtonClickedEvent> deviceAppButtonClickedEvent{this, "deviceAppButtonClickedEvent"};
    Inject<Ref<LocalizationModel>> locRef{this, "locRef"};

    SubMenu subMenu;
    Handle<DeviceSubButtonUI> buttonPrefab;
    std::vector<Handle<DeviceSubButtonUI>> buttons;
};

/// Says why an app of the device is still locked.
class IAppLockedPopupUI : public virtual IUIView {
public:
    /// An item that is no app is logged and changes nothing.
    virtual void SetLockedReason(InventoryItem app) = 0;

protected:
    ~IAppLockedPopupUI() = default;
};

}  // namespace wf
