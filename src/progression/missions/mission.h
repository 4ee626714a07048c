#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "framework/core/signal.h"
#include "framework/core/view.h"
#include "gamedata/records/mission_model.h"
#include "world/actors/trigger_signals.h"

namespace wf {

class Sprite;

/// Whether a definition without a fixed id may be offered again once a mission of its type was completed.
WF_ENUM(MissionRepeatType, NEVER, IMMEDIATELY, DAILY);

/// A mission definition of the catalogue. Definitions are content and never saved; the saved half is `MissionModel`.
class IMission : public virtual IView {
public:
    /// Takes a target; without one, a kind with a target rule chooses one.
    virtual void LoadMissionIdentifier(const std::string& id) = 0;
    /// Forgets a chosen target. A fixed id stays.
    virtual void ResetDynamicMissionIdentifier() = 0;
    virtual bool IsAvailable() = 0;
    /// False when some sub-mission lacks what it needs.
    virtual bool IsValid() const = 0;
    /// False while the sub-missions can't be asked yet, as for a restored target whose place in the world is not
    /// loaded: its saved state is then to be trusted.
    virtual bool IsReadyToCheck() { return true; }
    virtual bool IsMainQuest() const = 0;
    virtual MissionRepeatType Repeat() const = 0;
    virtual MissionType Type() const = 0;
    virtual const std::string& Id() const = 0;
    virtual int XPReward() const = 0;
    virtual std::shared_ptr<Sprite> TargetImage() const = 0;
    virtual Color TargetImageColor() const = 0;
    virtual std::shared_ptr<Sprite> StickerReward() const = 0;
    virtual bool IsSeen() const = 0;
    virtual void SetIsSeen(bool seen) = 0;
    virtual std::string GetLocalizedMissionTitle() const = 0;
    virtual std::string GetLocalizedSubMissionDescription(int index) const = 0;
    virtual std::string GetLocalizedButtonLabel(bool completed) const = 0;
    virtual std::string GetLocalizedHint() const = 0;
    virtual int SubMissionCount() const = 0;
    virtual bool SubMissionCompleted(int index) = 0;
    /// Asks every sub-mission; none counts as completed.
    virtual bool AllSubMissionsCompleted() = 0;

    /// The type's name, "_" and the current id.
    std::string Identifier() const { return ToText(Type()) + "_" + Id(); }

protected:
    ~IMission() = default;
};

/// The catalogue of definitions, in the order of the missions view's hierarchy.
class IMissions : public virtual IView {
public:
    virtual std::vector<Handle<IMission>> GetMissionsOfType(MissionType type) const = 0;
    /// The first of the type whose id is `id` or empty.
    virtual Ptr<IMission> GetMission(MissionType type, const std::string& id) const = 0;
    virtual Ptr<IMission> GetMission(const std::string& missionIdentifier) const = 0;
    virtual void ResetAllDynamicIdentifiers() = 0;

protected:
    ~IMissions() = default;
};

/// A mission whose reward has a sticker is being claimed.
class ClaimMissionRewardEvent : public Signal<Handle<IMission>> {};
/// The claim button of a listed mission was tapped.
class MissionClaimButtonClickEvent : public Signal<Handle<IMission>> {};
class MissionsCloseButtonClickEvent : public Signal<> {};
/// A claimed mission sets actors of the world in motion, with this key.
class TriggerMissionEvent : public TriggerEvent {};

/// A mission trigger of a loaded scene. Every one is in `Refs<IMissionTrigger>`.
class IMissionTrigger : public virtual IView {
public:
    /// The identifier of the mission whose claim fires it.
    virtual const std::string& MissionIdentifier() const = 0;
    virtual void Dispatch() = 0;

protected:
    ~IMissionTrigger() = default;
};

}  // namespace wf
