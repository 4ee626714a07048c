#pragma once

#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "framework/core/context.h"
#include "framework/core/signal.h"
#include "framework/ui/ui_view.h"
#include "gamedata/libraries/asset_libraries.h"

namespace wf {

class Sprite;
struct LocalizationModel;

WF_ENUM(PopupTypes, UnlockedNewStickerStencil, MyProgressNewTitle, MissionComplete);

/// A title that has not been announced waits, and the street allows the announcement.
class MyProgressRewardEvent : public Signal<> {};
/// The announcement was touched once it had fully appeared.
class OpenMyProgressEvent : public Signal<> {};
/// There was no title to announce after all, as when the profile's title popup emptied the list first.
class MyProgressRewardSkippedEvent : public Signal<> {};

/// The popup that announces a new title on a path; it can also announce a sticker or a stencil.
class IPopupUIView : public virtual IUIView {
public:
    /// `titleKey` is the title's text key; the popup names the path of `category`.
    virtual void OnLevelUpProgress(std::shared_ptr<const LocalizationModel> localization, PathCategory category,
                                   const std::string& titleKey) = 0;
    virtual void OnUnlockStickerStencil(std::shared_ptr<const LocalizationModel> localization, PopupTypes type,
                                        std::shared_ptr<Sprite> sprite) = 0;
    /// From a fill until the pop-in has ended.
    virtual bool IsPoppingIn() const = 0;

protected:
    ~IPopupUIView() = default;
};

/// The text key of the heading that names the path of a new title.
const char* PathTitleUpgradeKey(PathCategory category);

/// The announcement of a new title. It waits for a touch, which opens the journal on its path page.
class MyProgressRewardContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
