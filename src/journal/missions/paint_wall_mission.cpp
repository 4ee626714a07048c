#include "engine/core/utf8.h"
#include "framework/helpers/find.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/wall.h"
#include "graffiti/surface/wall_conditions.h"
#include "journal/missions/page_missions.h"

namespace wf {
namespace {

/// Paint the wall of a collected page. Its target is the page's key; the wall is looked up among the walls of the
/// loaded scene, so a target restored from a save waits for its wall instead of being dropped.
class PaintWallMission : public PageMission {
public:
    void Describe(Fields& f) override {
        PageMission::Describe(f);
        f("paintWallCondition", paintWallCondition);
    }

    void LoadMissionIdentifier(const std::string& id) override {
        const IWall* chosen = id.empty() ? ChooseWall() : nullptr;
        TakeIdentifier(chosen ? chosen->PageKey() : id);
        if (!paintWallCondition) return;
        if (chosen) {
            paintWallCondition->WallId = chosen->Id();
        } else if (!id.empty()) {
            // A restored target: the wall of the last target is not this one's.
            paintWallCondition->WallId.clear();
            BindWall();
        }
    }

    /// Waiting for its wall still counts as valid: the saved record is kept, with its reward.
    bool IsValid() const override { return !Id().empty(); }

    bool IsReadyToCheck() override { return BindWall(); }

    std::string GetLocalizedSubMissionDescription(int) const override {
        const PageModel* page = Page();
        if (!page) return "";
        const std::string title = Utf8::ToLower(PageTitle());
        const std::string block = Localized(page->BlockKey);
        const std::string phase = Localized(page->PhaseKey);
        if (IsNearPage())
            return FillPlaceholders(Localized(MissionKey("close")), {PagePlaceName(), block, phase, title});
        return FillPlaceholders(Localized(MissionKey("far")), {block, phase, title});
    }

    std::string GetLocalizedHint() const override { return Localized(MissionKey("hint")); }

private:
    void AddSubMissions() override { subMissions.emplace_back(paintWallCondition.Get()); }

    /// The first registered wall of a collected page that is not painted yet.
    const IWall* ChooseWall() const {
        const GameStateModel& gameState = GameState();
        for (const IWall& wall : *walls) {
            const auto page = wall.PageKey().empty() ? nullptr : gameState.Journal.GetPage(wall.PageKey());
            if (page && page->IsCollected && !gameState.HasPaintedWall(wall.Id())) return &wall;
        }
        return nullptr;
    }

    /// Whether the condition has its wall, looking for the one with the target's page key if it has none.
    bool BindWall() {
        if (!paintWallCondition || Id().empty()) return false;
        if (paintWallCondition->Valid()) return true;
        for (const IWall& wall : *walls) {
            if (wall.PageKey() == Id()) {
                paintWallCondition->WallId = wall.Id();
                return true;
            }
        }
        return false;
    }

    Inject<Refs<IWall>> walls{this, "walls"};
    Handle<PaintWallCondition> paintWallCondition;
};

}  // namespace

WF_COMPONENT(PaintWallMission);

}  // namespace wf
