#pragma once

#include <string>

#include "framework/core/signal.h"
#include "framework/ui/general_button.h"
#include "framework/ui/ui_view.h"
#include "gamedata/records/inventory_model.h"

namespace wf {

class SceneObject;

/// The backpack on the HUD was pressed; the inventory state sends it for the back key as well.
class InventoryButtonClickedEvent : public Signal<> {};
/// The journal button in the opened inventory was tapped.
class JournalButtonClickedEvent : public Signal<> {};
/// An app of the device button was tapped.
class DeviceAppButtonClickedEvent : public Signal<InventoryItem> {};

/// The backpack button. It lives for the whole run.
class IInventoryButtonUI : public virtual IGeneralButtonUI {
public:
    /// Shown two seconds later, and only if the backpack is still closed and on screen. A note that is waiting or on
    /// screen turns later ones away.
    virtual void ShowNotification(const std::string& text) = 0;
    /// Also sends a note on screen away.
    virtual void OpenBackpack() = 0;
    virtual void CloseBackpack() = 0;

protected:
    ~IInventoryButtonUI() = default;
};

/// The slots beside the backpack, which hold the buttons of the owned items while the inventory is open. Popping it
/// out pops out and destroys those buttons; the slots themselves stay.
class IInventoryUI : public virtual IUIView {
public:
    /// Into the first empty slot, keeping its local placement; nothing when every slot is taken.
    virtual void AddItem(SceneObject& item) = 0;
    virtual bool IsOpen() const = 0;

protected:
    ~IInventoryUI() = default;
};

}  // namespace wf
