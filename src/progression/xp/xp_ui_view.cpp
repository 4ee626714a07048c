/*
 * Drives the XP bar: a gain makes it slide in, count up to the saved total and slide out again,
 * while screens can hold it open through the show and hide events. XPBarCount keeps the number on
 * display and decides when a new level is reported. XPUIView runs the tween that feeds it and
 * redraws the texts from it in Update while the bar is active. The saved total must already
 * include a gain when its event arrives, because the start of the count is found by subtracting
 * the amount.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "analytics/analytics_service_sender.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/coroutine_helper.h"
#include "framework/ui/animated_button.h"
#include "gamedata/records/xp_model.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/xp/xp_bar.h"
#include "world/audio/audio_view.h"

namespace wf {

// If a level took 100 XP and 250 lay in level 2, this would give level 2, 50 XP within it and a
// fill of 0.5. Rounding first keeps the level and the number in step while a count passes through
// fractions.
XPBarCount::Display XPBarCount::Show(float xp) {
    const int total = RoundToInt(xp);
    const int level = XPModel::CalculateLevel(total);
    const int inLevel = total - XPModel::XP_PER_LEVEL * level;
    return {level, inLevel, static_cast<float>(inLevel) / XPModel::XP_PER_LEVEL};
}

void XPBarCount::Begin(int end, int amount) {
    const int levelAtStart = XPModel::CalculateLevel(end - amount);
    // A gain may interrupt a count that has not reached its level-up yet. With level 1 on display
    // and the new gain starting in level 2, the lower value 1 is kept, so Step still reports level
    // 2. Had level 2 been on display, 2 is kept and it is not reported twice. This reads the old
    // shown value, so it must come before the next line.
    levelBefore = counting ? std::min(Show(shown).level, levelAtStart) : levelAtStart;
    shown = static_cast<float>(end - amount);
    levelReported = false;
    counting = true;
}

// Jumps to a total without counting and takes its level as known, so that no level-up is reported
// for it.
void XPBarCount::Settle(int xp) {
    shown = static_cast<float>(xp);
    levelBefore = XPModel::CalculateLevel(xp);
    counting = false;
}

// Returns a level the first time the count rises above levelBefore. After that levelReported keeps
// it silent until the next Begin, so one count reports one level at most.
std::optional<int> XPBarCount::Step(float xp) {
    shown = xp;
    const int level = Show(xp).level;
    if (levelReported || level <= levelBefore) return std::nullopt;
    levelReported = true;
    return level;
}

namespace {

constexpr float kBubbleFade = 0.5f;
constexpr float kBubblePop = 0.3f;
constexpr float kPunchSeconds = 0.4f;

/// Slides down from above the screen for a gain and counts it up. Only its card takes touches, which lead to the level
/// rewards; the gain line and the reminder below it leave the street its own.
class XPUIView : public View, public IXPUIView {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    bool IsXPTweenInProgress() const override { return isXPTweenInProgress; }
    bool IsBarShown() const override { return bar->IsActiveSelf(); }
    void SetNotifyLevelUpVisible(bool visible) override;
    void SetPlayerTitle(const std::string& title) override;
    void ShowLevelRewardsReminder() override;

private:
    void Awake() override;
    void Update() override;

    void OnXPIncreased(int amount, const std::string& reason);
    void OnShowXPBar();
    void OnHideXPBar();
    void OnClicked();
    void Show();
    void Hide(float delay);
    void HideBubble();
    void FadeOutBubble();
    void StepCount(float xp);
    void Play(const std::string& event) const;
    int CurrentXP() const;
    Routine HideGainLineAfter(float seconds);

    Inject<Ref<IXPUIView>> xpUIViewRef{this, "xpUIViewRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<LevelIncreasedEvent> levelIncreasedEvent{this, "levelIncreasedEvent"};
    Inject<XPIncreasedEvent> xpIncreasedEvent{this, "xpIncreasedEvent"};
    Inject<ShowXPBarEvent> showXPBarEvent{this, "showXPBarEvent"};
    Inject<HideXPBarEvent> hideXPBarEvent{this, "hideXPBarEvent"};
    Inject<XPBarClickedEvent> xpBarClickedEvent{this, "xpBarClickedEvent"};

    Handle<SceneObject> bar;
    /// The bar's filled part, as wide as the share of the level; a rectangle, so that both its ends stay round.
    Handle<RectTransform> barImage;
    Handle<Text> levelText;
    Handle<Text> xpText;
    Handle<Text> playerTitleText;
    // Its active state is also the record that a reward waits: ShowLevelRewardsReminder does
    // nothing while it is off.
    Handle<SceneObject> newIndicator;
    Handle<SceneObject> textBubble;
    Handle<CanvasGroup> textBubbleGroup;
    Handle<Text> xpSourceLabel;
    Handle<SceneObject> xpSource;
    Handle<SceneObject> levelIndicatorContainer;
    Handle<AnimatedButton> button;
    std::string xpIncreasedAudio;
    std::string levelIncreasedAudio;
    float levelUpRewardsAvailableReminderDuration = 3;
    float barOpenAnimationDuration = 0.3f;
    float xpCountDuration = 1.6f;
    float barCloseDelay = 5;

    Ptr<RectTransform> rectTransform;
    XPBarCount count;
    // True from the moment a gain arrives, including the delay before the number moves. It can
    // differ from count.IsCounting(), because a screen that shows the bar clears this flag while
    // the count runs on.
    bool isXPTweenInProgress = false;
    /// Counts the shows and hides that screens asked for.
    int screenRequests = 0;
    // True between a screen's show and its hide; meanwhile neither a gain nor a tap schedules a
    // slide out.
    bool heldByScreen = false;
    Tween slideIn;
    /// Waits out its delay beside the slide in, which a later Show stops.
    Tween slideOut;
    Tween countTween;
    Tween bubblePop;
    Tween bubbleFade;
    Tween badgePunch;
    RoutineHandle gainLineHide;
};

void XPUIView::Describe(Fields& f) {
    f("bar", bar);
    f("barImage", barImage);
    f("levelText", levelText);
    f("xpText", xpText);
    f("playerTitleText", playerTitleText);
    f("newIndicator", newIndicator);
    f("textBubble", textBubble);
    f("textBubbleGroup", textBubbleGroup);
    f("xpSourceLabel", xpSourceLabel);
    f("xpSource", xpSource);
    f("levelIndicatorContainer", levelIndicatorContainer);
    f("button", button);
    f("xpIncreasedAudio", xpIncreasedAudio);
    f("levelIncreasedAudio", levelIncreasedAudio);
    f("levelUpRewardsAvailableReminderDuration", levelUpRewardsAvailableReminderDuration);
    f("barOpenAnimationDuration", barOpenAnimationDuration);
    f("xpCountDuration", xpCountDuration);
    f("barCloseDelay", barCloseDelay);
}

void XPUIView::Awake() {
    View::Awake();
    rectTransform = RectTransform::Of(*bar);
    // Parks the bar one height above its place, where Hide also sends it, so that the first Show
    // comes in from above.
    rectTransform->SetAnchoredPosition({0, rectTransform->Size().y});
    bar->SetActive(false);
    textBubble->SetActive(false);
    newIndicator->SetActive(false);
    xpSource->SetActive(false);
}

void XPUIView::Initialize() {
    Listen(*xpIncreasedEvent, this, &XPUIView::OnXPIncreased);
    Listen(*showXPBarEvent, this, &XPUIView::OnShowXPBar);
    Listen(*hideXPBarEvent, this, &XPUIView::OnHideXPBar);
    Listen(button->ClickSignal, this, &XPUIView::OnClicked);
    xpUIViewRef->Set(this);
}

// Without a loaded game the total counts as 0.
int XPUIView::CurrentXP() const {
    const auto gameState = gameStateModelRef->Get();
    return gameState ? gameState->XP.CurrentXP : 0;
}

void XPUIView::Update() {
    if (!bar->IsActiveSelf()) return;
    const XPBarCount::Display shown = XPBarCount::Show(count.Shown());
    // Levels start at 0 in the code and at 1 on screen.
    levelText->SetText(std::to_string(shown.level + 1));
    xpText->SetText(fmt::format("{}/{} XP", shown.inLevel, XPModel::XP_PER_LEVEL));
    // The track's width is read anew on each pass, so the fill follows a change of layout. Half a
    // level on a track 400 wide gives 200.
    const float trackWidth = RectTransform::Of(*barImage->Object().Parent())->Size().x;
    barImage->SetSizeDelta({shown.fill * trackWidth, barImage->SizeDelta().y});
}

void XPUIView::StepCount(float xp) {
    const std::optional<int> level = count.Step(xp);
    if (!level) return;
    // Analytics gets the level as the player reads it, one above the number that the event below
    // carries.
    AnalyticsServiceSender::SendUnlockedLevelEvent(*level + 1);
    Play(levelIncreasedAudio);
    levelIncreasedEvent->Dispatch(*level);
}

void XPUIView::Play(const std::string& event) const {
    // An unset sound name, or the lack of an AudioView, means silence.
    if (event.empty()) return;
    if (const auto audio = AudioView::Instance()) audio->PlayAudioEvent(event, true);
}

void XPUIView::OnXPIncreased(int amount, const std::string& reason) {
    xpSourceLabel->SetText(fmt::format("{} +{} XP", reason, amount));
    xpSource->SetActive(true);
    gainLineHide.Stop();
    // The gain line has its own timer, which a further gain restarts, and it goes even while a
    // screen holds the bar.
    gainLineHide = StartRoutine(HideGainLineAfter(barCloseDelay));

    const int end = CurrentXP();
    // Begin sets the shown number back to the total before the gain. The tween below takes its
    // start from there, so this must run first.
    count.Begin(end, amount);
    isXPTweenInProgress = true;
    // A count already running is stopped: the new one starts from the total before this gain, which includes it.
    countTween.Kill();
    // With the default durations the number waits 0.3 s for the bar to arrive and counts for 1.6
    // s. The slide out starts at 5 s, which leaves about 3.1 s to read the result.
    countTween =
        Tween::Float(this, count.Shown(), static_cast<float>(end), xpCountDuration, {this, &XPUIView::StepCount})
            .SetDelay(barOpenAnimationDuration)
            .OnComplete({this, [this] {
                             count.End();
                             isXPTweenInProgress = false;
                         }});

    // A gain that reaches a new level sounds only its level-up.
    if (XPModel::CalculateLevel(end - amount) == XPModel::CalculateLevel(end)) {
        // By default this sounds after 0.2 s, just before the number starts to move; max keeps the
        // delay from going below zero when the slide in is very short.
        CoroutineHelper::Delay(std::max(0.f, barOpenAnimationDuration - 0.1f),
                               {this, [this] { Play(xpIncreasedAudio); }});
    }
    // Show stops a pending slide out, so it must come before the Hide that schedules the new one.
    Show();
    // A screen that holds the bar sends the hide itself.
    if (!heldByScreen) Hide(barCloseDelay);
}

Routine XPUIView::HideGainLineAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    xpSource->SetActive(false);
}

void XPUIView::OnShowXPBar() {
    ++screenRequests;
    heldByScreen = true;
    // The flag may have been cleared by an earlier screen while the count still runs; settling then would skip a
    // level-up that the count has not reached yet.
    if (!count.IsCounting()) count.Settle(CurrentXP());
    // From here AbortIfXPTweenIsInProgress lets its chain go on, even if the number is still
    // running up.
    isXPTweenInProgress = false;
    Show();
}

// The long delay applies to a gain that came while the screen was open, since OnShowXPBar cleared
// the flag of an earlier one.
void XPUIView::OnHideXPBar() {
    ++screenRequests;
    heldByScreen = false;
    // A gain being counted stays in sight a while, as it would have without the screen.
    Hide(isXPTweenInProgress ? barCloseDelay : 0);
}

void XPUIView::OnClicked() {
    // Both slides stop and the bar snaps into place, so that it does not move away while the tap
    // is answered.
    slideIn.Kill();
    slideOut.Kill();
    rectTransform->SetAnchoredPosition({0, 0});
    FadeOutBubble();
    // heldByScreen alone would miss a hide sent during the dispatch, and the Hide below would then
    // put off its immediate slide out by the full close delay.
    const int requestsBefore = screenRequests;
    xpBarClickedEvent->Dispatch();
    // A tap that neither opened nor closed a screen, where none holds the bar, lets it go as it would after a gain.
    if (!heldByScreen && screenRequests == requestsBefore) Hide(barCloseDelay);
}

void XPUIView::Show() {
    bar->SetActive(true);
    slideIn.Kill();
    slideOut.Kill();
    // Starts from wherever the bar is, so a bar caught on its way out turns back.
    slideIn = Tween::AnchoredMove(rectTransform, Vec2{0, 0}, barOpenAnimationDuration).SetEase(Ease::OutBack);
}

void XPUIView::Hide(float delay) {
    slideOut.Kill();
    slideOut = Tween::AnchoredMove(rectTransform, Vec2{0, rectTransform->Size().y}, barOpenAnimationDuration)
                   .SetEase(Ease::InBack)
                   .SetDelay(delay)
                   .OnComplete({this, [this] {
                                    // The bubble goes with the bar, so that a reminder cut short
                                    // does not reappear at the next Show.
                                    HideBubble();
                                    bar->SetActive(false);
                                }});
}

void XPUIView::SetNotifyLevelUpVisible(bool visible) {
    // Only the change from hidden to visible punches the badge; further calls with true leave it
    // still.
    const bool appears = visible && !newIndicator->IsActiveSelf();
    newIndicator->SetActive(visible);
    if (!appears) return;
    badgePunch.Kill();
    // A punch stopped halfway leaves the scale in between, and the next one must start from 1.
    levelIndicatorContainer->SetLocalScale(Vec3{1, 1, 1});
    badgePunch = Tween::PunchScale(&*levelIndicatorContainer, Vec3{0.4f, 0.4f, 0.4f}, kPunchSeconds, 5, 0.5f);
}

void XPUIView::SetPlayerTitle(const std::string& title) {
    playerTitleText->SetText(title);
    playerTitleText->Object().SetActive(!title.empty());
}

void XPUIView::ShowLevelRewardsReminder() {
    if (!newIndicator->IsActiveSelf()) return;
    bubblePop.Kill();
    bubbleFade.Kill();
    // An earlier fade may have left the bubble partly transparent.
    textBubbleGroup->SetAlpha(1);
    // A bubble already on screen keeps its scale and grows on from there instead of popping in
    // anew.
    if (!textBubble->IsActiveSelf()) {
        textBubble->SetLocalScale(Vec3{0, 0, 0});
        textBubble->SetActive(true);
    }
    bubblePop = Tween::Scale(&*textBubble, Vec3{1, 1, 1}, kBubblePop).SetEase(Ease::OutBack);
    // The delay runs from this call, so by default the bubble is gone after 3.5 s.
    bubbleFade = Tween::Alpha(textBubbleGroup, 0.f, kBubbleFade)
                     .SetDelay(levelUpRewardsAvailableReminderDuration)
                     .OnComplete({this, [this] { textBubble->SetActive(false); }});
}

void XPUIView::FadeOutBubble() {
    if (!textBubble->IsActiveSelf()) return;
    // The reminder's fade may still be waiting out its delay; it is replaced by one that starts at
    // once.
    bubbleFade.Kill();
    bubbleFade =
        Tween::Alpha(textBubbleGroup, 0.f, kBubbleFade).OnComplete({this, [this] { textBubble->SetActive(false); }});
}

void XPUIView::HideBubble() {
    bubblePop.Kill();
    bubbleFade.Kill();
    textBubble->SetActive(false);
}

}  // namespace

WF_COMPONENT(XPUIView);

}  // namespace wf
