/*
 * Gives mission tests a root with the signals and model holders they need, and records the rewards
 * that claims send out. The constructor sets up an empty game state and both listeners; a test
 * then places XML definitions through Catalogue, runs commands on root, and reads the result from
 * the saved records, xp and stickers. Catalogue has to come before Missions or Mission, which
 * dereference the live missions view without a check.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/game_data_test.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "graffiti/surface/wall.h"
#include "journal/pages/page.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_commands.h"
#include "support/scene_builder.h"

namespace wf {

/// A catalogue of the test's own definitions over an empty game state, with the texts the test gives, and what the
/// claims send out.
class MissionFixture : public GameDataTest {
public:
    MissionFixture() {
        BindMissions(*root);
        root->Bind<IncreaseXPEvent>();
        root->Bind<Refs<IWall>>();
        root->Bind<Refs<IPage>>();
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        Texts({});
        root->Resolve<IncreaseXPEvent>()->AddListener(
            this, [this](int amount, XPReason reason) { xp.emplace_back(amount, reason); });
        root->Resolve<ClaimMissionRewardEvent>()->AddListener(
            this, [this](const Handle<IMission>& mission) { stickers.push_back(mission->Identifier()); });
    }
    ~MissionFixture() override {
        // Still null when a test never called Catalogue. This body runs before the base class
        // destructor, so the definitions go first.
        if (catalogue) catalogue->Destroy();
    }

    // Each call installs a fresh model, so it replaces the earlier texts instead of adding to
    // them.
    void Texts(std::initializer_list<std::pair<const char*, const char*>> english) {
        auto localization = std::make_shared<LocalizationModel>();
        for (const auto& [key, text] : english) localization->LocalizationMaps.push_back({key, {{"English", text}}});
        Holder<LocalizationModel>().Set(localization);
    }

    /// The definitions, and objects of their conditions, beneath a catalogue.
    void Catalogue(const std::string& definitions) {
        catalogue = &Place("<Object name='Missions'><MissionsView/>" + definitions + "</Object>");
    }

    SceneObject& Place(const std::string& xml) {
        SceneObject& placed = Build(xml);
        for (View* view : placed.GetComponentsInChildren<View>()) root->AddView(view, false);
        return placed;
    }

    IMissions& Missions() { return *Holder<IMissions>().Live(); }
    IMission& Mission(const std::string& identifier) { return *Missions().GetMission(identifier); }
    GameStateModel& GameState() { return *Holder<GameStateModel>().Get(); }

    /// The identifiers of the active records, in order.
    std::vector<std::string> Offered() {
        std::vector<std::string> offered;
        for (const auto& record : GameState().Missions) {
            // A claimed record stays in Missions with IsActive false until it is moved to
            // CompletedMissions, so presence in the list is not enough.
            if (record->IsActive) offered.push_back(record->Identifier());
        }
        return offered;
    }

    /// A record completed at that local time.
    void Completed(MissionType type, const std::string& id, CivilTime created) {
        GameState().CompletedMissions.push_back(std::make_shared<MissionModel>(
            MissionModel{.MissionType = static_cast<int>(type),
                         .MissionId = id,
                         .CreationDate = DateTimeHelper::ToUnixTime(*created.ToDateTime())}));
    }

    /// The local clock reads this, whatever the machine's time zone.
    static void Today(CivilTime now) {
        const DateTime local = *now.ToDateTime();
        // Reading the wanted time as if it were UTC yields the zone's offset, which is then taken
        // off. Two hours ahead of UTC, 09:00 converts to 11:00, the offset is 2 hours, and the
        // clock starts at 07:00 UTC, which reads 09:00 locally.
        Clock::StepFrom(local - (Clock::ToLocal(local) - local));
    }

    SceneObject* catalogue = nullptr;
    std::vector<std::pair<int, XPReason>> xp;
    std::vector<std::string> stickers;
};

}  // namespace wf
