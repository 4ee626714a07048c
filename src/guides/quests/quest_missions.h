#pragma once

#include <string>

#include "progression/missions/base_mission.h"

namespace wf {

struct QuestLibraryModel;
struct QuestMetaLibraryModel;

/// A mission whose words come from the quest dialogs rather than the text table.
class BaseQuestMission : public BaseMission {
public:
    std::string GetLocalizedMissionTitle() const override;
    std::string GetLocalizedSubMissionDescription(int index) const override;

protected:
    /// Sentence 0 of the quest dialog "quest-", the type in lower case, "-" and `suffix`; empty when there is none.
    std::string QuestText(const std::string& suffix) const;

private:
    Inject<Ref<QuestLibraryModel>> questLibraryRef{this, "questLibraryRef"};
};

/// Gather every part of a quest item.
class FindQuestItemMission : public BaseQuestMission {
public:
    void Describe(Fields& f) override;

    std::string GetLocalizedSubMissionDescription(int index) const override;
    std::string GetLocalizedHint() const override;
    std::shared_ptr<Sprite> TargetImage() const override { return image.Shared(); }

    /// The parts held at the last asking, of `Count`.
    int Current() const;
    int Count() const;
    /// Of 0..1; 0 while there are no parts to gather.
    float Progress() const;

private:
    void AddSubMissions() override { subMissions.emplace_back(gatheredQuestItemCondition.Get()); }

    Inject<Ref<QuestMetaLibraryModel>> questMetaLibraryRef{this, "questMetaLibraryRef"};

    Handle<ConditionContainer> gatheredQuestItemCondition;
    bool showHint = false;
    Asset<Sprite> image;
};

}  // namespace wf
