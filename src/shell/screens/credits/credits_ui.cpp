/*
 * Builds the credits list from the credits model, scrolls it from top to bottom and dispatches
 * CreditsFinishedEvent once the closing fade is over. Initialize puts the view in its starting
 * state and starts Roll, which ends in Finish. A touch or the back key runs OnTouchUp, whose
 * second call inside the skip window ends in Finish too. Both ways meet there, and isFinishing
 * lets just the first one through, so the event goes out once.
 */
#include "shell/screens/credits/credits_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/find.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/libraries/credits_model.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/session/application_signals.h"
#include "world/input/touch_signals.h"

namespace wf {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kHintInSeconds = 0.5f;
constexpr float kHintOutSeconds = 0.25f;
// Seconds after a first tap in which a second one skips the roll. It has to exceed kHintInSeconds,
// or the hint would start to fade out while it is still fading in.
constexpr float kSkipWindow = 1;

class CreditsEntryUI : public Component {
public:
    Handle<Text> Title;

    void Describe(Fields& f) override { f("title", Title); }
};

// The copy goes under the original's own parent, so the list grows in the order of the calls.
SceneObject& AppendCopy(const SceneObject& original) {
    return original.Copy(original.Parent());
}

class CreditsUIView : public View, public ICreditsUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

private:
    void BuildEntries();
    void AddEntry(const CreditsEntry& entry);
    std::string Shown(const std::string& content) const;
    Routine Roll();
    void OnTouchUp(Vec2 position);
    void Finish();

    Inject<SingleTouchUpEvent> singleTouchUpEvent{this, "singleTouchUpEvent"};
    Inject<ApplicationBackEvent> applicationBackEvent{this, "applicationBackEvent"};
    Inject<Ref<ICreditsUI>> creditsUIRef{this, "creditsUIRef"};
    Inject<Ref<CreditsModel>> creditsModelRef{this, "creditsModelRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<CreditsFinishedEvent> creditsFinishedEvent{this, "creditsFinishedEvent"};

    Handle<AnimatedPanel> fadePanel;
    Handle<ScrollView> scrollRect;
    Handle<CanvasGroup> tapToContinueText;
    /// Stands before the first entry, and a copy after the last.
    Handle<SceneObject> whiteSpace;
    Handle<CreditsEntryUI> companyEntryTemplate;
    Handle<CreditsEntryUI> personEntryTemplate;
    Handle<SceneObject> logoEntryTemplate;
    /// Seconds from the top of the roll to its bottom.
    float duration = 0;

    bool isConstructed = false;
    // True from a first tap until the hint starts to fade out.
    bool wantsToSkip = false;
    bool isFinishing = false;
    RoutineHandle rolling;
};

void CreditsUIView::Describe(Fields& f) {
    f("fadePanel", fadePanel);
    f("scrollRect", scrollRect);
    f("tapToContinueText", tapToContinueText);
    f("whiteSpace", whiteSpace);
    f("companyEntryTemplate", companyEntryTemplate);
    f("personEntryTemplate", personEntryTemplate);
    f("logoEntryTemplate", logoEntryTemplate);
    f("duration", duration);
}

void CreditsUIView::Initialize() {
    Listen(*singleTouchUpEvent, this, &CreditsUIView::OnTouchUp);
    // The back key leads on as a touch does: twice within the hint's while leaves the roll.
    Listen(*applicationBackEvent, this, [this] { OnTouchUp({}); });
    // Lets the context's DestroyViewRefCommand find this view when the state is left.
    creditsUIRef->Set(this);
    // The list must not be built a second time, since BuildEntries destroys the templates it
    // copies from.
    if (!std::exchange(isConstructed, true)) BuildEntries();

    tapToContinueText->SetAlpha(0);
    scrollRect->SetVerticalNormalizedPosition(1);
    fadePanel->SetPoppedIn(false, true);
    rolling = StartRoutine(Roll());
}

void CreditsUIView::BuildEntries() {
    // Without a model the list holds just the white space, and the roll still runs and finishes.
    if (const auto credits = creditsModelRef->Get()) {
        for (const CreditsEntry& entry : credits->Entries) AddEntry(entry);
    }
    AppendCopy(*whiteSpace);
    companyEntryTemplate->Object().Destroy();
    personEntryTemplate->Object().Destroy();
    logoEntryTemplate->Destroy();
}

void CreditsUIView::AddEntry(const CreditsEntry& entry) {
    const auto addLine = [&](const CreditsEntryUI& line) {
        // The component is looked up on the copy, so the template keeps its own text.
        AppendCopy(line.Object()).GetComponent<CreditsEntryUI>()->Title->SetText(Shown(entry.Content));
    };
    // An entry of another type adds nothing, and a logo's Content is not read.
    if (entry.Type == "Company") addLine(*companyEntryTemplate);
    if (entry.Type == "Person") addLine(*personEntryTemplate);
    if (entry.Type == "Logo") AppendCopy(*logoEntryTemplate);
}

/// Content that names an interface text is shown in the player's language; names stand as they are written.
std::string CreditsUIView::Shown(const std::string& content) const {
    const auto texts = localizationModelRef->Get();
    if (!texts || !FindBy(texts->LocalizationMaps, &LocalizationMap::Key, content)) return content;
    return texts->GetText(content);
}

Routine CreditsUIView::Roll() {
    co_await WaitForSeconds(kStartDelay);
    fadePanel->PopIn();
    // Position 1 is the top and 0 the bottom. Linear easing keeps the speed even: with a duration
    // of 40, the position is 0.75 after 10 seconds.
    co_await Tween::Float(this, 1, 0, duration, {scrollRect.Get(), &ScrollView::SetVerticalNormalizedPosition})
        .SetEase(Ease::Linear);
    Finish();
}

void CreditsUIView::OnTouchUp(Vec2) {
    if (std::exchange(wantsToSkip, true)) return Finish();
    // A tap at 1.1 seconds finds the window shut since 1.0 but the hint still fading until 1.25.
    // That old fade has to go, or it would pull the alpha down against the new one.
    Tween::KillAll(tapToContinueText);
    Tween::Alpha(tapToContinueText, 1.f, kHintInSeconds);
    const auto closeWindow = [this] { wantsToSkip = false; };
    Tween::Alpha(tapToContinueText, 0.f, kHintOutSeconds).SetDelay(kSkipWindow).OnStart({this, closeWindow});
}

void CreditsUIView::Finish() {
    if (std::exchange(isFinishing, true)) return;
    // A roll that has yet to begin would pop the panel in again, and this pop would never end.
    rolling.Stop();
    fadePanel->PopOut({this, [this] { creditsFinishedEvent->Dispatch(); }});
}

}  // namespace

WF_COMPONENT(CreditsEntryUI);
WF_COMPONENT(CreditsUIView);

}  // namespace wf
