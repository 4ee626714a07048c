/*
 * Declares the common base for mission definitions, combining content fields with a little state
 * that changes during the run. Derived kinds append conditions to the shared subMissions list and
 * override the texts and pictures they need. Loading sets the id, resetting clears it again if it
 * was dynamic, and the availability and completion checks read the result.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/condition.h"
#include "progression/missions/mission.h"

namespace wf {

struct GameStateModel;
struct LocalizationModel;

/// What every kind of mission shares. A kind adds its sub-missions in `AddSubMissions` and may choose targets.
class BaseMission : public View, public IMission {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void LoadMissionIdentifier(const std::string& id) override;
    void ResetDynamicMissionIdentifier() override;
    bool IsAvailable() override;
    bool IsValid() const override;
    bool IsMainQuest() const override { return mainQuest; }
    MissionRepeatType Repeat() const override { return missionRepeatType; }
    MissionType Type() const override { return missionType; }
    // Returns a reference to the field itself, so its text changes when a target is taken or
    // reset. Copy it to keep the old value.
    const std::string& Id() const override { return missionId; }
    int XPReward() const override { return xpReward; }
    std::shared_ptr<Sprite> TargetImage() const override { return nullptr; }
    Color TargetImageColor() const override { return Color::White; }
    std::shared_ptr<Sprite> StickerReward() const override { return stickerReward.Shared(); }
    bool IsSeen() const override { return isSeen; }
    void SetIsSeen(bool seen) override { isSeen = seen; }
    std::string GetLocalizedMissionTitle() const override;
    std::string GetLocalizedSubMissionDescription(int) const override { return ""; }
    std::string GetLocalizedButtonLabel(bool completed) const override;
    std::string GetLocalizedHint() const override { return ""; }
    int SubMissionCount() const override { return static_cast<int>(subMissions.size()); }
    bool SubMissionCompleted(int index) override;
    bool AllSubMissionsCompleted() override;

protected:
    /// The base step of loading: a definition without an id becomes dynamic, and a target becomes its id.
    void TakeIdentifier(const std::string& id);
    // Called by Initialize on an emptied list. Overrides append in the order in which the
    // sub-missions are numbered.
    virtual void AddSubMissions() {}
    std::string Localized(const std::string& key) const;
    const LocalizationModel& Localization() const;
    /// "mission-", the type in lower case, "-" and `suffix`.
    std::string MissionKey(const std::string& suffix) const;
    // Indices start at 0, so the first sub-mission of a VISIT mission reads "mission-visit-0".
    std::string SubMissionKey(int index) const { return MissionKey(std::to_string(index)); }
    GameStateModel& GameState() const;

    // The position is the index used by SubMissionCompleted and the text keys, so reordering
    // entries also changes which description belongs to which condition.
    std::vector<Handle<Condition>> subMissions;
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

private:
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    MissionType missionType = MissionType::PHASE;
    MissionRepeatType missionRepeatType = MissionRepeatType::NEVER;
    std::string missionId;
    int xpReward = 0;
    Asset<Sprite> stickerReward;
    // Optional; when unset, it does not restrict availability.
    Handle<ConditionContainer> availableConditions;
    bool mainQuest = false;

    // Not listed in Describe, unlike the content fields above, so it starts as false for a new
    // object.
    bool isSeen = false;
    // Set once an id is taken while missionId is empty, and not cleared by a reset. It tells a
    // chosen target, which may be forgotten, from a fixed id.
    bool dynamicIdentifier = false;
};

}  // namespace wf
