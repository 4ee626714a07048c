/*
 * Flies the card of a picked-up page: first up to the camera, then either to a set point of the
 * screen or back to a pose in the world. Each flight is a routine that starts tweens side by side
 * and keeps their order with waits, so wait lengths and tween durations must be changed together.
 * Both flights away finish in `End`, which reports to the caller and destroys the card.
 */
#include "journal/pages/page_pickup_effect.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"

namespace wf {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kFocusedScale = 0.5f;
constexpr float kReturnedScale = 0.4f;
constexpr float kCollectedScale = 0.01f;
constexpr float kLeaveDelay = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kTextFadeOutSeconds = 0.2f;
constexpr float kPaperFlutterSeconds = 0.3f;
constexpr float kCollectRise = 0.6f;

// Runs from `p1` at t = 0 to `p2` at t = 1; `p0` and `p3` only bend the curve in between.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

/// A point along a curve through all of `points`, each stretch between two of them taking an equal share of `t`.
Vec3 PointOnPath(const std::vector<Vec3>& points, float t) {
    // Needs at least two points. Three points make two stretches: t = 0.75 gives `along` 1.5, so
    // index 1 and a local t of 0.5. At t = 1 `along` is 2, and the `min` keeps index 1 with a
    // local t of 1, which is the last point.
    const int stretches = static_cast<int>(points.size()) - 1;
    const float along = Clamp01(t) * static_cast<float>(stretches);
    const int index = std::min(static_cast<int>(along), stretches - 1);
    const auto at = [&](int i) { return points[std::clamp(i, 0, stretches)]; };
    return CatmullRom(at(index - 1), at(index), at(index + 1), at(index + 2), along - static_cast<float>(index));
}

}  // namespace

WF_COMPONENT(PagePickupEffect);

void PagePickupEffect::Describe(Fields& f) {
    f("textGroup", textGroup);
    f("title", title);
    f("message", message);
    f("action", action);
    f("writeButton", writeButton);
    f("returnButton", returnButton);
    f("pageAnimation", pageAnimation);
    f("endScreenPosition", endScreenPosition);
    f("soundEffect", soundEffect);
}

void PagePickupEffect::Awake() {
    Object().SetLocalScale(Vec3(kStartScale));
    if (textGroup) textGroup->SetAlpha(0);
}

void PagePickupEffect::OnEnable() {
    // A fresh owner for each enabling, so switching the card off and on does not double the
    // listeners. The lambdas read the callback members at click time, so the page may set or clear
    // them later.
    listening = std::make_unique<Owner>();
    if (writeButton) writeButton->ClickSignal.AddListenerWhile(listening.get(), this, [this] { onWriteClicked(); });
    if (returnButton) returnButton->ClickSignal.AddListenerWhile(listening.get(), this, [this] { onCloseClicked(); });
}

void PagePickupEffect::OnDisable() {
    listening.reset();
}

void PagePickupEffect::SetText(const std::string& titleText, const std::string& messageText,
                               const std::string& actionText) {
    if (title) title->SetText(titleText);
    if (message) message->SetText(messageText);
    if (action) action->SetText(actionText);
}

void PagePickupEffect::MoveToCenter() {
    StartRoutine(MoveToCenterRoutine());
}

void PagePickupEffect::MoveToCollect(Callback<> onDone) {
    isFocused = false;
    StartRoutine(MoveToCollectRoutine(std::move(onDone)));
}

void PagePickupEffect::MoveToReturn(Vec3 position, Quat rotation, Callback<> onDone) {
    isFocused = false;
    StartRoutine(MoveToPositionRoutine(position, rotation, std::move(onDone)));
}

void PagePickupEffect::HideUIButtons() {
    if (writeButton) writeButton->Object().SetActive(false);
    if (returnButton) returnButton->Object().SetActive(false);
    if (action) action->Object().SetActive(false);
}

Routine PagePickupEffect::AnimateToFrame(float startFrame, float endFrame, float duration) {
    const Ptr<AnimationClip> clip = pageAnimation ? pageAnimation->Clip() : nullptr;
    if (!clip) co_return;
    clip->SetSpeed(startFrame);
    pageAnimation->Play(clip->Name());
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        // With a duration of 0.5, an elapsed 0.25 gives PingPong(1, 1) = 1, the end frame, and 0.5
        // gives PingPong(2, 1) = 0, the start again.
        clip->SetTime(Lerp(startFrame, endFrame, PingPong(2 * elapsed / duration, 1)));
        co_await WaitForEndOfFrame();
    }
    // The last step can overshoot `duration` and leave the clip a little past its start.
    clip->SetTime(startFrame);
}

Routine PagePickupEffect::MoveToCenterRoutine() {
    const Ptr<Camera> camera = Camera::Main();
    if (!camera) co_return;
    SceneObject& card = Object();
    const Vec3 forward = camera->Object().Forward();
    // The card shows its back as it leaves the page and turns over on the way.
    card.SetRotation(LookRotation(-forward, card.Up()));
    // Moving, turning and growing overlap and take 0.3, 0.5 and 0.8 seconds. The waits below add
    // up to 1 second, which outlasts them all and ends together with the text fade.
    Tween::Move(&card, camera->Object().Position() + forward, 0.3f).SetEase(Ease::InOutSine);
    StartRoutine(AnimateToFrame(0, 1, 0.5f));
    Tween::Rotate(&card, LookRotation(forward, kUp), 0.5f);
    Tween::Scale(&card, Vec3(kFocusedScale), 0.8f).SetEase(Ease::InOutSine);

    co_await WaitForSeconds(0.4f);
    FadeTexts(1, 0.6f);
    co_await WaitForSeconds(0.6f);
    isFocused = true;
}

Routine PagePickupEffect::MoveToCollectRoutine(Callback<> onDone) {
    co_await WaitForSeconds(kLeaveDelay);
    SceneObject& card = Object();
    FadeTexts(0, kTextFadeOutSeconds);
    StartRoutine(AnimateToFrame(0, 1, kPaperFlutterSeconds));
    // Without a main camera there is no point to aim for: the card shrinks where it is, and the
    // sound and `onDone` still follow.
    if (const Ptr<Camera> camera = Camera::Main()) {
        Tween::Rotate(&card, LookRotation(-camera->Object().Forward(), kUp), kFlightSeconds);
        const Vec2 screen = Screen::Size();
        const Vec3 end =
            camera->ScreenToWorldPoint(Vec3(endScreenPosition.x * screen.x, endScreenPosition.y * screen.y, 1));
        // Passing a point 0.6 above the target first makes the card come down into it.
        StartPathTween({end + kUp * kCollectRise, end}, kFlightSeconds);
    }
    Tween::Scale(&card, Vec3(kCollectedScale), kFlightSeconds).SetEase(Ease::InOutSine);

    co_await WaitForSeconds(kFlightSeconds);
    Audio::PlayOneShot(soundEffect, card.Position());
    End(onDone);
}

Routine PagePickupEffect::MoveToPositionRoutine(Vec3 position, Quat rotation, Callback<> onDone) {
    co_await WaitForSeconds(kLeaveDelay);
    SceneObject& card = Object();
    FadeTexts(0, kTextFadeOutSeconds);
    StartRoutine(AnimateToFrame(0, 1, kPaperFlutterSeconds));
    // `StartPathTween` puts the current position in front once more, so the path is start, start,
    // target. On the first stretch the curve backs away from the target by up to about 7% of the
    // distance; the second one covers the way there.
    StartPathTween({card.Position(), position}, kFlightSeconds);
    Tween::Scale(&card, Vec3(kReturnedScale), kFlightSeconds).SetEase(Ease::InOutSine);

    co_await WaitForSeconds(0.05f);
    // The turn starts 0.05 seconds after the flight, so the wait below is counted from here and
    // covers all of it.
    Tween::Rotate(&card, rotation, kFlightSeconds);
    co_await WaitForSeconds(kFlightSeconds);
    End(onDone);
}

// `points` must not be empty, as the curve needs a goal besides the start. The lambda keeps its
// own copy because it runs after this call has returned.
void PagePickupEffect::StartPathTween(std::vector<Vec3> points, float duration) {
    points.insert(points.begin(), Object().Position());
    Tween::Float(this, 0, 1, duration,
                 {this, [this, points](float t) { Object().SetPosition(PointOnPath(points, t)); }})
        .SetEase(Ease::InOutSine);
}

void PagePickupEffect::FadeTexts(float alpha, float duration) {
    if (textGroup) Tween::Alpha(textGroup, alpha, duration);
}

// `onDone` runs while the card still exists. The tweens hang on three targets, the card's object,
// this component for the path and the text group, so each has to be stopped separately.
void PagePickupEffect::End(Callback<>& onDone) {
    onDone.Fire();
    Tween::KillAll(&Object());
    Tween::KillAll(this);
    if (textGroup) Tween::KillAll(textGroup.Get());
    Object().Destroy();
}

}  // namespace wf
