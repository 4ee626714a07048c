#pragma once

#include "framework/core/signal.h"
#include "framework/ui/ui_view.h"
#include "gamedata/records/inventory_model.h"

namespace wf {

/// An app of the device button was tapped.
class DeviceAppButtonClickedEvent : public Signal<InventoryItem> {};

/// The opened inventory of the HUD.
class IInventoryUI : public virtual IUIView {
public:
    virtual bool IsOpen() const = 0;

protected:
    ~IInventoryUI() = default;
};

}  // namespace wf
