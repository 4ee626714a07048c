/*
 * Fills one save button from a label, an icon, a time and a save summary. The label and icon are
 * set whatever is passed, while the time and the summary's age separately decide which details can
 * be seen.
 */
#include "online/sync/sync_button_ui.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/sync/sync_status.h"

namespace wf {

WF_COMPONENT(SyncButtonUI);

void SyncButtonUI::Describe(Fields& f) {
    AnimatedButton::Describe(f);
    f("icon", icon);
    f("buttonLabel", buttonLabel);
    f("infoContainer", infoContainer);
    f("deviceNameLabel", deviceNameLabel);
    f("gameStatsContainer", gameStatsContainer);
    f("dateLabel", dateLabel);
    f("collectedPagesLabel", collectedPagesLabel);
    f("foundWisdomLabel", foundWisdomLabel);
    f("levelLabel", levelLabel);
}

void SyncButtonUI::SetInfo(std::string label, const Asset<Sprite>& sprite, DateTime time,
                           const GameStateMetaModel& meta) {
    icon->SetSprite(sprite.Shared());
    buttonLabel->SetText(std::move(label));
    // The texts below are filled in even when this hides them, so `meta` may be an empty summary.
    infoContainer->SetActive(time != kNoTime);
    // The date label has no switch of its own here, which is how an old summary keeps its date
    // while the device name and the figures go.
    deviceNameLabel->Object().SetActive(!meta.OldMeta);
    gameStatsContainer->SetActive(!meta.OldMeta);

    deviceNameLabel->SetText(meta.DeviceName);
    dateLabel->SetText(FormatSyncTime(time));
    collectedPagesLabel->SetText(std::to_string(meta.FoundPages));
    foundWisdomLabel->SetText(std::to_string(meta.FoundWisdom));
    levelLabel->SetText(std::to_string(meta.XP.CurrentXP));
}

}  // namespace wf
