#pragma once

#include <string>

#include "framework/core/signal.h"
#include "framework/core/view.h"

namespace wf {

class IArea;

/// A journal page lying in the world. Every page of the loaded scenes is in `Refs<IPage>`. A page whose card is in
/// flight ignores a second `Collect` or `Return`, so a second tap or Back cannot start a second flight.
class IPage : public virtual IView {
public:
    /// Null when the page's area cannot be found; such a page can never be picked up.
    virtual Ptr<IArea> ParentArea() const = 0;
    /// Names the page in the journal, the page library, its polaroid and its stencil.
    virtual const std::string& PageKey() const = 0;

    /// Takes the page out of the world, with the object that carries it.
    virtual void Hide() = 0;
    /// Turns the page into its card, which flies in front of the camera.
    virtual void Pickup() = 0;
    /// Flies the card into the journal, then dispatches `PageCollectedEvent`.
    virtual void Collect() = 0;
    /// Flies the card back and shows the page again, marked as found.
    virtual void Return() = 0;
    /// Hides the card's write and return buttons and its call to action.
    virtual void HidePickupEffectUIButtons() = 0;
};

/// The page that was tapped last. Every step of the road from pickup to collection reads the page from here, so it is
/// set when a page is tapped and never cleared.
struct PagePickupStatus {
    Handle<IPage> Page;
};

class PageTappedEvent : public Signal<Handle<IPage>> {};
/// The card's flight into the journal has ended.
class PageCollectedEvent : public Signal<Handle<IPage>> {};
class PickedUpPageWriteTappedEvent : public Signal<> {};
/// The card's return button, or Back while the card is shown.
class PickedUpPageReturnTappedEvent : public Signal<> {};

}  // namespace wf
