/*
 * Takes a partner's code from the portal check to the pictures it unlocks. The check command lives
 * on until the portal has replied and ends in one of four outcome signals: already active, valid,
 * invalid or failed. The other commands are short steps that run to their end at once and are
 * meant to be chained by signals. Unlocking and previewing read the shared BrandedContentStatus,
 * so that has to be brought up to date before they run.
 */
#include "online/branding/brand_code_commands.h"

#include "analytics/analytics_sender.h"
#include "analytics/analytics_service_sender.h"
#include "engine/core/fields.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/list_helper.h"
#include "gamedata/save/game_state_model.h"
#include "online/branding/brand_code_views.h"
#include "online/branding/branded_content.h"
#include "online/user/user_service.h"
#include "world/hints/notice.h"

namespace wf {
namespace {

std::vector<std::string> SpriteNames(const BrandedContentStatus& status, ContentType type) {
    std::vector<std::string> names;
    for (const BrandedContentStatus::Item& item : status.GetItemsOfType(type)) {
        for (const std::string& path : item->Content) {
            // A path that loads no sprite is passed over, so one missing picture does not keep the
            // others from being unlocked.
            if (const auto sprite = Resources::Load<Sprite>(path)) names.push_back(sprite->Name());
        }
    }
    return names;
}

}  // namespace

void CheckBrandCodeCommand::ExecuteOverTime() {
    startedEvent->Dispatch();
    if (BrandedContentStatus::IsBrandCodeActive(*code)) {
        alreadyActiveEvent->Dispatch();
        return Release();
    }
    // The reply comes through OnAnswer, which releases the command; the early return above has to
    // do so itself.
    userService->CheckBrandCodeValidity(*code, {this, &CheckBrandCodeCommand::OnAnswer});
}

void CheckBrandCodeCommand::OnAnswer(bool answered, bool isValid) {
    // isValid is looked at only when the portal answered. Without an answer the failed event is
    // raised and the finished one is not.
    if (answered) {
        finishedEvent->Dispatch();
        isValid ? validEvent->Dispatch(*code) : invalidEvent->Dispatch();
    } else {
        failedEvent->Dispatch();
    }
    Release();
}

void RecordBrandCodeAnalyticCommand::Execute() {
    AnalyticsServiceSender::SendBrandCodeActivatedEvent(*code);
    AnalyticsSender::SendBrandCodeEntry(*loginModelRef->Get(), *code);
}

void AddBrandCodeToGameStateCommand::Execute() {
    ListHelper::AddDistinct(gameStateRef->Get()->BrandCodes, *code);
}

void UnlockBrandedContentCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    for (const std::string& name : SpriteNames(*brandedContentStatus, ContentType::STICKER))
        gameState.UnlockSticker(name);
    for (const std::string& name : SpriteNames(*brandedContentStatus, ContentType::STENCIL))
        gameState.UnlockStencil(name);
}

void PreviewBrandContentInPopupCommand::Execute() {
    // A code that parses to no identifier, or a brand without an active sticker item, leaves the
    // popup as it was.
    const std::optional<ContentIdentifier> brand = ParseAs<ContentIdentifier>(*code);
    const auto item = brand ? brandedContentStatus->GetItemOfBrandOfType(ContentType::STICKER, *brand) : nullptr;
    if (!item || item->Content.empty()) return;
    popupRef->Live()->ShowBrandedContent(Resources::Load<Sprite>(item->Content.front()));
}

void SetBrandCodeWarningMessage::Execute(const std::string& message) {
    brandCodeUIRef->Live()->ShowWarningMessage(message);
}

void SayWhatUnlocksShapeCommand::Execute() {
    // The injected sprite may be null; the notice is then "locked-later".
    const bool isBrandGift = *sprite && IsBrandGift((*sprite)->Name());
    ShowNotice(*context, *canvasUIRef->Live(), *noticeUIRef, *localizationModelRef->Get(),
               isBrandGift ? "locked-partner" : "locked-later");
}

}  // namespace wf
