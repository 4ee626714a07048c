/*
 * Turns calls about play into named events for the analytics SDK. Design events, with or without a
 * number, pass through one private Send that checks the parts, asks SendAnalytics and joins the
 * name with colons; resource events ask SendAnalytics and go to the SDK directly. One global State
 * holds the consent, whether the SDK was started, and the last known place. Initialize has to run
 * first, and SetCurrentLocation before events that name a place, since an empty part drops the
 * whole event.
 */
#include "analytics/analytics_service_sender.h"

#include <fmt/format.h>

#include <algorithm>
#include <locale>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/platform/analytics_sdk.h"
#include "framework/core/coroutine_helper.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/records/inventory_model.h"
#include "gamedata/session/session_info.h"

namespace wf::AnalyticsServiceSender {
namespace {

constexpr size_t kMaxParts = 5;
constexpr float kPartnerEventDelay = 0.1f;

// Two flags are needed because consent can change before the SDK is started: sendAnalytics may
// already be true while isInitialized still holds events back.
struct State : Owner {
    bool sendAnalytics = false;
    bool isInitialized = false;
    std::string cachedPhase, cachedBlock, cachedStreet, cachedArea;

    State() {
        SessionInfo::SubmitUsageStatsSet().AddListener(this, &SetEnabledEventSubmission);
        // The inventory lies below analytics and announces what it unlocks here.
        Global<InventoryEvents>().ItemUnlocked.AddListener(
            this, [](InventoryItem item) { SendCustomDesignEvent("Unlocked:Item:" + ToText(item)); });
    }
};

IAnalyticsSdk& Sdk() {
    return *Global<PhoneServices>().Analytics;
}

// Joins "Session", "GraffitiMode", "P1" and "B2" into "Session:GraffitiMode:P1:B2". A sixth part
// or an empty one drops the event instead of sending a shifted name. The views are read before
// this returns, so callers may pass temporaries such as a number's text.
void Send(std::initializer_list<std::string_view> parts, std::optional<float> value) {
    const bool isValid = parts.size() >= 1 && parts.size() <= kMaxParts && std::ranges::count(parts, "") == 0;
    if (isValid && SendAnalytics()) Sdk().SendDesignEvent(fmt::to_string(fmt::join(parts, ":")), value);
}

}  // namespace

void Initialize() {
    // The identifier is needed even in a build without SDK events, as AnalyticsSender puts it into
    // its entries.
    if (SessionInfo::DeviceIdentifier().empty()) SessionInfo::SetDeviceIdentifier(Random::NewGuid());
    // The exchange runs only when the build sends SDK events, so elsewhere isInitialized stays
    // false and SendAnalytics refuses everything. A second call skips the start but still applies
    // the consent below.
    if (BuildParameters::SendAnalyticsSdkEvents() && !std::exchange(Global<State>().isInitialized, true)) {
        Sdk().SetCustomUserId(SessionInfo::DeviceIdentifier());
        Sdk().Initialize();
    }
    SetEnabledEventSubmission(SessionInfo::SubmitUsageStats());
}

bool SendAnalytics() {
    return Global<State>().isInitialized && Global<State>().sendAnalytics;
}

void SetEnabledEventSubmission(bool submit) {
    if (!BuildParameters::SendAnalyticsSdkEvents()) return;
    Global<State>().sendAnalytics = submit;
    Sdk().SetEnabledEventSubmission(submit);
}

void SetCurrentLocation(std::string phase, std::string block, std::string street, std::string area) {
    State& state = Global<State>();
    state.cachedPhase = std::move(phase);
    state.cachedBlock = std::move(block);
    state.cachedStreet = std::move(street);
    state.cachedArea = std::move(area);
}

void SendDesignEvent(std::initializer_list<std::string_view> parts) {
    Send(parts, std::nullopt);
}

void SendDesignEvent(float value, std::initializer_list<std::string_view> parts) {
    Send(parts, value);
}

void SendCustomDesignEvent(std::string_view path) {
    // The whole path counts as one part, so the colons inside it are not held against the limit of
    // five.
    SendDesignEvent({path});
}

void SendTutorialStep(std::string_view tutorial, std::string_view step) {
    SendDesignEvent({"Tutorial", tutorial, step});
}

void SendDialogCompletedEvent(std::string_view dialog) {
    SendDesignEvent({"Screen", "Dialog", "Completed", dialog});
}

void SendTalkedToGuardianEvent(std::string_view dialog) {
    const State& state = Global<State>();
    // These are already five parts, so the area has no room here.
    SendDesignEvent({"Guardian", state.cachedPhase, state.cachedBlock, state.cachedStreet, dialog});
}

void SendUnlockedLevelEvent(int level) {
    SendDesignEvent(static_cast<float>(level), {"Level", "Reached"});
}

void CLaimLevelRewardEvent(std::string_view level) {
    SendDesignEvent({"Level", "Reward", "Claimed", level});
}

void CompleteMissionEvent(std::string_view missionType) {
    SendDesignEvent({"Mission", "Claimed", missionType});
}

void SendStencilSelected(std::string_view key) {
    SendDesignEvent({"Selected", "Stencil", key});
}

void SendStickerSelected(std::string_view key) {
    SendDesignEvent({"Selected", "Sticker", key});
}

void SendNozzleSelected(int index) {
    SendDesignEvent({"Selected", "Nozzle", std::to_string(index)});
}

void SendColorPackSelected(int pack) {
    SendDesignEvent({"Selected", "ColorPack", std::to_string(pack)});
}

void SendSharedWallCreatedEvent() {
    SendDesignEvent({"SharedWall", "Created"});
}

void SendSharedWallJoinedEvent() {
    SendDesignEvent({"SharedWall", "Joined"});
}

void SendSharedWallPaintEvent() {
    SendDesignEvent({"SharedWall", "Paint"});
}

void SendUnlockedBlockEvent(std::string_view block) {
    SendDesignEvent({"Unlocked", "Block", block});
}

void SendUnlockedPhaseEvent(std::string_view phase) {
    SendDesignEvent({"Unlocked", "Phase", phase});
}

void SendAreaVisitedEvent() {
    const State& state = Global<State>();
    SendDesignEvent({"Visited", state.cachedPhase, state.cachedBlock, state.cachedStreet, state.cachedArea});
}

void SendSessionStartEvent(std::string_view key) {
    SendDesignEvent({"Session", "Start", key, Global<State>().cachedPhase, Global<State>().cachedBlock});
}

void SendSessionEndEvent(std::string_view key, float seconds) {
    // A start reads "Session:Start:GraffitiMode:P1:B2", and its end "Session:GraffitiMode:P1:B2"
    // with the seconds as the value.
    SendDesignEvent(seconds, {"Session", key, Global<State>().cachedPhase, Global<State>().cachedBlock});
}

void SendBrandCodeActivatedEvent(const std::string& code) {
    SendDesignEvent({"Screen", "BrandCode", "Activated", code});
    // The code is captured by copy, since the callback runs after this function has returned.
    // Consent is asked again then, so switching it off in between drops the second event.
    CoroutineHelper::Delay(kPartnerEventDelay, Callback<>::Unowned([code] {
                               SendDesignEvent({"PartnerCode", "Activated_" + code});
                           }));
}

void SendResourceCollectedEvent(const std::string& currency, const std::string& itemType, const std::string& itemId) {
    if (SendAnalytics()) Sdk().SendResourceEvent(ResourceFlow::Source, currency, 1, itemType, itemId);
}

void AddStickerEvent(std::string_view name) {
    SendResourceCollectedEvent("Sticker", "StickerCollect", LettersAndDigits(name));
}

void AddStencilEvent(std::string_view name) {
    SendResourceCollectedEvent("Stencil", "StencilCollect", LettersAndDigits(name));
}

void AddPageEvent(std::string_view name) {
    SendResourceCollectedEvent("Page", "PageCollect", LettersAndDigits(name));
}

void AddWisdomEvent(std::string_view wisdomKey) {
    SendResourceCollectedEvent("Wisdom", "WisdomCollect", LettersAndDigits(wisdomKey));
}

std::string LettersAndDigits(std::string_view text) {
    std::string kept(text);
    // The classic locale keeps the result independent of the system's language. This overload
    // takes a plain char, negative ones included, so the bytes of other UTF-8 letters can be
    // tested and are dropped: "Café 21!" becomes "Caf21".
    std::erase_if(kept, [](char c) { return !std::isalnum(c, std::locale::classic()); });
    return kept;
}

void SendMoodCheckInCompleted(std::string_view type, int mood) {
    SendDesignEvent(static_cast<float>(mood), {"MoodCheckIn", "Completed", type});
}

void SendJournalWrittenEvent(std::string_view phase, std::string_view block, std::string_view title, int words) {
    // A title without Latin letters or digits turns empty here, and Send then drops the event.
    SendDesignEvent(static_cast<float>(words), {"Written", phase, block, LettersAndDigits(title)});
}

void SendExerciseQuestionAnswered(bool yes) {
    SendDesignEvent({"Exercise", "Question", yes ? "Yes" : "No"});
}

void SendExerciseCompleted(std::string_view type, int moodChange) {
    // The value keeps its sign: a change of -2 is sent as -2.
    SendDesignEvent(static_cast<float>(moodChange), {"Exercise", "Completed", type});
}

void SendExerciseSkipped(std::string_view type) {
    SendDesignEvent({"Exercise", "Skipped", type});
}

}  // namespace wf::AnalyticsServiceSender
