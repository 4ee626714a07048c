#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "framework/core/view.h"

namespace wf {

class AreaTransition;
class IActor;
class IStrafer;
class Template;

/// A named stretch of the city: a street, a square.
class IAreaGroup : public virtual IView {
public:
    /// The key of its title; may be empty.
    virtual const std::string& NameKey() const = 0;
};

/// One place that the camera can stand in. The camera rides its path from progress 0, the left end, to 1.
class IArea : public virtual IView {
public:
    virtual std::string Name() const = 0;
    /// The text of its `ObjectId`, by which the save and other scenes name it.
    virtual std::string Id() const = 0;
    virtual Ptr<IAreaGroup> AreaGroup() const = 0;

    virtual Ptr<IStrafer> GetStrafer() const = 0;
    virtual bool StrafeEnabled() const = 0;
    /// Where the camera stands when a scene load puts the player here.
    virtual float StartProgress() const = 0;
    /// 0 or less for no zoom.
    virtual float ZoomDistance() const = 0;
    virtual float VerticalPanMin() const = 0;
    virtual float VerticalPanMax() const = 0;

    virtual Ptr<AreaTransition> LeftTransition() const = 0;
    virtual Ptr<AreaTransition> RightTransition() const = 0;
    virtual bool IsLeftTransitionObstructed() const = 0;
    virtual bool IsRightTransitionObstructed() const = 0;
    /// Both dispatch `AreaTransitionObstructionChangedEvent`, changed or not. Neither is saved.
    virtual void SetLeftTransitionObstructed(bool isObstructed) = 0;
    virtual void SetRightTransitionObstructed(bool isObstructed) = 0;

    // What opens, in place of the idle state, when the player arrives by a transition.
    virtual const std::string& SystemDialogKey() const = 0;
    virtual bool HasCredits() const = 0;
    virtual bool HasTitleScreen() const = 0;
    /// Its guardian starts talking on the first idle entry after a load; the idle state clears it once it has read it.
    virtual bool AutoTalkToGuardian() const = 0;
    virtual void SetAutoTalkToGuardian(bool autoTalk) = 0;

    // What happens by itself, `AutoSwitchDelay` seconds after the idle state is entered here.
    virtual const std::string& AutoSwitchToBlock() const = 0;
    virtual const std::string& AutoSwitchToPhase() const = 0;
    virtual bool AutoSwitchIsToCinematic() const = 0;
    virtual Ptr<AreaTransition> AutoTransition() const = 0;
    virtual float AutoSwitchDelay() const = 0;

    /// The template of its mood; without one, the mood that the player brings along goes on.
    virtual const Asset<Template>& MoodEffect() const = 0;
    virtual bool IsCinematic() const = 0;
    /// Loading a scene into this area marks neither the block nor the phase as visited.
    virtual bool PreventSceneVisit() const = 0;

    bool IsLeftOpen() const { return LeftTransition() && !IsLeftTransitionObstructed(); }
    bool IsRightOpen() const { return RightTransition() && !IsRightTransitionObstructed(); }
};

/// Everything that the player can reach in one logic scene.
class IBlock : public virtual IView {
public:
    virtual Ptr<IArea> StartArea() const = 0;
    /// Where a first visit begins; the start area unless the block names another.
    virtual Ptr<IArea> OpeningArea() const = 0;

    // Inactive ones included.
    virtual std::vector<IArea*> Areas() const = 0;
    virtual std::vector<IAreaGroup*> AreaGroups() const = 0;
    virtual std::vector<IActor*> Actors() const = 0;
};

/// The first area with that id, or null.
Ptr<IArea> FindArea(const Refs<IArea>& areas, const std::string& id);

}  // namespace wf
