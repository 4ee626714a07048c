#include "engine/core/utf8.h"
#include "gamedata/localization/localized_text.h"
#include "graffiti/surface/wall_conditions.h"
#include "progression/missions/base_mission.h"
#include "world/conditions/world_conditions.h"

// The kinds with a fixed id that ask about the world: they have no target rule and show the picture set in content.
namespace wf {
namespace {

/// A fixed mission with a picture of its goal.
class PicturedMission : public BaseMission {
public:
    void Describe(Fields& f) override {
        BaseMission::Describe(f);
        f("image", image);
    }
    std::shared_ptr<Sprite> TargetImage() const override { return image.Shared(); }

protected:
    /// The text of sub-mission `index`, with the id's own text as its argument.
    std::string NamedAfterId(int index) const {
        return FillPlaceholders(Localized(SubMissionKey(index)), {Localized(Utf8::ToLower(Id()))});
    }

private:
    Asset<Sprite> image;
};

/// Reach a block: it has to be open, then visited.
class ExploreMission : public PicturedMission {
public:
    void Describe(Fields& f) override {
        PicturedMission::Describe(f);
        f("accessibleCondition", accessibleCondition);
        f("visitedCondition", visitedCondition);
    }
    std::string GetLocalizedSubMissionDescription(int index) const override { return NamedAfterId(index); }
    std::string GetLocalizedHint() const override {
        const bool toMarket = visitedCondition && visitedCondition->TargetBlock() == ConditionBlockType::Commercial;
        return Localized(toMarket ? "mission-explore-hint-commercial" : "mission-explore-hint");
    }

private:
    void AddSubMissions() override {
        subMissions.emplace_back(accessibleCondition.Get());
        subMissions.emplace_back(visitedCondition.Get());
    }

    Handle<AccessibleCondition> accessibleCondition;
    Handle<VisitedCondition> visitedCondition;
};

/// Go somewhere once.
class VisitMission : public PicturedMission {
public:
    void Describe(Fields& f) override {
        PicturedMission::Describe(f);
        f("visitedCondition", visitedCondition);
    }
    std::string GetLocalizedSubMissionDescription(int index) const override { return NamedAfterId(index); }

private:
    void AddSubMissions() override { subMissions.emplace_back(visitedCondition.Get()); }

    Handle<VisitedCondition> visitedCondition;
};

/// Share a painted wall with the city.
class ShareWallMission : public PicturedMission {
public:
    void Describe(Fields& f) override {
        PicturedMission::Describe(f);
        f("shareWallCondition", shareWallCondition);
    }
    std::string GetLocalizedSubMissionDescription(int index) const override { return Localized(SubMissionKey(index)); }

private:
    void AddSubMissions() override { subMissions.emplace_back(shareWallCondition.Get()); }

    Handle<ShareWallCondition> shareWallCondition;
};

}  // namespace

WF_COMPONENT(ExploreMission);
WF_COMPONENT(VisitMission);
WF_COMPONENT(ShareWallMission);

}  // namespace wf
