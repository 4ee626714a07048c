/*
 * Turns journal progress into light, sound and particles in the loaded block. Windows and city
 * sound both follow one collected share, computed afresh from the journal and the page registry.
 * The volume commands instead match pages to volumes by page key: one plays the volume of the page
 * in the pickup status, while the other two walk the pages of the current area with a filter and
 * an action.
 */
#include "journal/liveliness_commands.h"

#include <functional>

#include "engine/core/log.h"
#include "gamedata/save/game_state_model.h"
#include "journal/pages/page.h"
#include "world/ambient/window_light.h"
#include "world/areas/area.h"
#include "world/areas/area_statuses.h"
#include "world/audio/audio_view.h"
#include "world/phases/phase_progression_volume.h"

namespace wf {
namespace {

/// The collected pages of this phase and block over the page views of the loaded scenes, hidden ones included; 0
/// without page views.
float CollectedShare(const GameStateModel& gameState, const BlockStatus& blockStatus, const Refs<IPage>& pages) {
    // The guard below keeps the division from running on zero. The count also includes pages
    // already hidden, so hiding a collected page does not raise the share.
    const int views = pages.Count();
    if (views == 0) return 0;
    const int collected = gameState.Journal.GetFoundPageCountInBlock(gameState.CurrentPhase, blockStatus.Block);
    // Cast before dividing, since integer division would drop the fraction: 3 collected of 12
    // views gives 0.25, not 0.
    return static_cast<float>(collected) / static_cast<float>(views);
}

// Returns the first volume in registry order when several carry the same key, and null when none
// does.
Ptr<IPhaseProgressionVolume> FirstVolumeOf(const Refs<IPhaseProgressionVolume>& volumes, const std::string& pageKey) {
    for (IPhaseProgressionVolume& volume : volumes) {
        if (volume.PageKey() == pageKey) return &volume;
    }
    return nullptr;
}

/// Over the page views of the current area in registry order; a page without a volume ends the pass.
void ForVolumesOfCurrentArea(const BlockStatus& blockStatus, const Refs<IPage>& pages,
                             const Refs<IPhaseProgressionVolume>& volumes, const std::function<bool(IPage&)>& include,
                             const std::function<void(IPhaseProgressionVolume&)>& act) {
    for (IPage& page : pages) {
        const Ptr<IArea> area = page.ParentArea();
        // A page without an area, or of another area, is only skipped. The filter is asked last,
        // so it sees just the pages of the current area.
        if (!area || area.Get() != blockStatus.CurrentArea.Get() || !include(page)) continue;
        const Ptr<IPhaseProgressionVolume> volume = FirstVolumeOf(volumes, page.PageKey());
        if (!volume) return;
        act(*volume);
    }
}

}  // namespace

void EnableWindowsCommand::Execute() {
    const auto windowLight = windowLightRef->Live();
    if (windowLight) {
        windowLight->SetPercentageWindowsActive(CollectedShare(*gameStateModelRef->Get(), *blockStatus, *pageRefs));
    }
}

void UpdateCitySoundCommand::Execute() {
    AudioView::Instance()->UpdateCityLayers(CollectedShare(*gameStateModelRef->Get(), *blockStatus, *pageRefs));
}

void PlayPhaseProgressionVolumeOfPageCommand::Execute() {
    const Handle<IPage>& page = pagePickupStatus->Page;
    // Null until a page has been tapped, as the status starts out empty.
    if (!page) {
        return Log::Error("Can't play phase progression volume as the current page in pagePickupStatus is null.");
    }
    if (const auto volume = FirstVolumeOf(*volumeRefs, page->PageKey())) volume->Play();
}

void PlayPhaseProgressionParticlesOfPageOfCurrentArea::Execute() {
    const JournalModel& journal = gameStateModelRef->Get()->Journal;
    ForVolumesOfCurrentArea(
        *blockStatus, *pageRefs, *volumeRefs,
        [&](IPage& page) {
            // A page the journal lacks counts as not collected. The filter drops it before its
            // volume is looked up, so it cannot end the pass.
            const auto model = journal.GetPage(page.PageKey());
            return model && model->IsCollected;
        },
        [](IPhaseProgressionVolume& volume) { volume.PlayIdleParticles(); });
}

void StopPhaseProgressionParticlesOfPageOfCurrentArea::Execute() {
    ForVolumesOfCurrentArea(
        *blockStatus, *pageRefs, *volumeRefs, [](IPage&) { return true; },
        [](IPhaseProgressionVolume& volume) { volume.StopIdleParticles(); });
}

}  // namespace wf
