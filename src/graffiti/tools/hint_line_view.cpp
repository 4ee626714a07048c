/*
 * Each frame Update either hides the hint, waits, or starts the next one, while touch releases
 * mark hints as seen in the game state. One routine runs at a time: showing ends by starting the
 * hiding, and hiding ends by restarting the delay.
 */
#include "graffiti/tools/hint_line_view.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/shapes/stencil.h"
#include "tutorial/tutorial.h"
#include "world/input/touch_signals.h"

namespace wf {
namespace {

// The count lives in the view and not in the game state, so a new view starts again from zero.
constexpr int kMovesToLearn = 2;
// The object stays active this long after the fade, and only then does hintDelay start. With the
// defaults, the next hint comes 0.25 + 2 + 5 = 7.25 seconds after hiding begins.
constexpr float kRestSeconds = 2;

}  // namespace

WF_COMPONENT(GraffitiHintLineView);

void GraffitiHintLineView::Describe(Fields& f) {
    f("hintCanvasgroup", hintCanvasgroup);
    f("hintText", hintText);
    f("sprayButton", sprayButton);
    f("paintHintKey", paintHintKey);
    f("moveHintKey", moveHintKey);
    f("hintDelay", hintDelay);
    f("hintFadeDuration", hintFadeDuration);
    f("hintShowDuration", hintShowDuration);
}

void GraffitiHintLineView::Initialize() {
    lastHintTime = Time::RealTime();
    Listen(*singleTouchUpEvent, this, [this] { MarkSeen(paintHintKey); });
    Listen(*multiTouchUpEvent, this, [this] {
        if (++moveActions >= kMovesToLearn) MarkSeen(moveHintKey);
    });
}

void GraffitiHintLineView::Dispose() {
    if (hintCanvasgroup) hintCanvasgroup->Object().SetActive(false);
}

void GraffitiHintLineView::Update() {
    if (HasToWait()) {
        // The stamp is pushed into the future on each waiting frame. With a delay of 5, waiting
        // that ends at second 100 leaves 110, so the next hint is due at 115, unless a hide still
        // running sets the stamp again.
        lastHintTime = Time::RealTime() + 2 * hintDelay;
        if (!currentHint.empty()) Play(HideHint());
        return;
    }
    // The object stays active through the fade and the rest, so this also keeps a second hint from
    // starting too early.
    if (hintCanvasgroup->Object().IsActiveSelf() || Time::RealTime() - lastHintTime < hintDelay) return;

    const std::string& key = IsSeen(paintHintKey) ? moveHintKey : paintHintKey;
    if (!IsSeen(key)) Play(ShowHint(key));
}

bool GraffitiHintLineView::HasToWait() const {
    // The hints would be untrue while paint is locked, and while two fingers move a shape instead of the camera.
    return tutorialStatus->IsActive() || !sprayButton->Enabled() || selectedTransformableRef->Live();
}

bool GraffitiHintLineView::IsSeen(const std::string& key) const {
    return std::ranges::count(gameStateModelRef->Get()->GraffitiHintsSeen, key) > 0;
}

void GraffitiHintLineView::MarkSeen(const std::string& key) {
    // This runs on many touches, and the check keeps each key in the list once.
    if (IsSeen(key)) return;
    gameStateModelRef->Get()->GraffitiHintsSeen.push_back(key);
    if (currentHint == key) Play(HideHint());
}

void GraffitiHintLineView::Play(Routine routine) {
    // Both must end first: a leftover wait would hide the new hint too soon, and a leftover tween
    // would fight over the alpha.
    playing.Stop();
    Tween::KillAll(hintCanvasgroup);
    playing = StartRoutine(std::move(routine));
}

// The key is a copy because a coroutine outlives the call that made it. The text is looked up
// before the key is moved from.
Routine GraffitiHintLineView::ShowHint(std::string key) {
    hintText->SetText(localizationModelRef->Get()->GetText(key));
    currentHint = std::move(key);
    hintCanvasgroup->SetAlpha(0);
    hintCanvasgroup->Object().SetActive(true);
    Tween::Alpha(hintCanvasgroup, 1.f, hintFadeDuration);
    co_await WaitForSeconds(hintShowDuration);
    // This stops the very routine it is called from, so it has to stay the last step.
    Play(HideHint());
}

Routine GraffitiHintLineView::HideHint() {
    currentHint.clear();
    Tween::Alpha(hintCanvasgroup, 0.f, hintFadeDuration);
    co_await WaitForSeconds(hintFadeDuration + kRestSeconds);
    lastHintTime = Time::RealTime();
    hintCanvasgroup->Object().SetActive(false);
}

}  // namespace wf
