/*
 * Small decorative effects, each working on its own object or on targets below it. The rotators
 * and the alpha pulse advance a little in Update, the stars run in an endless routine that starts
 * tweens, and the tint changes only when SetColor is called. Tweens and stored colours refer to
 * images that may be destroyed earlier, so handles are tested before use.
 */
#include "framework/ui/ui_effects.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace wf {
namespace {

constexpr float kSpinnerStepDegrees = 30;
constexpr float kGreatestStarTurn = 180;

}  // namespace

WF_COMPONENT(StarVisuals);
WF_COMPONENT(UIRotator);
WF_COMPONENT(UILoaderRotator);
WF_COMPONENT(SimpleAlphaPingPong);
WF_COMPONENT(CanvasMultiplyGroup);

void StarVisuals::Describe(Fields& f) {
    f("shineInterval", shineInterval);
    f("shineDuration", shineDuration);
    f("easeIn", easeIn);
    f("easeOut", easeOut);
}

void StarVisuals::Awake() {
    for (Image* star : Object().GetComponentsInChildren<Image>()) {
        stars.emplace_back(star);
        star->SetAlpha(0);
        star->Object().SetLocalScale(Vec3(0.f));
    }
    // Twinkle takes a remainder by the number of stars, so it must not start with none.
    if (!stars.empty()) StartRoutine(Twinkle());
}

void StarVisuals::OnDestroy() {
    for (Image* star : stars) {
        if (!star) continue;
        // Shine tweens the alpha on the image and the scale on its object, so both targets have to
        // be cleared.
        Tween::KillAll(star);
        Tween::KillAll(&star->Object());
    }
}

Routine StarVisuals::Twinkle() {
    const int count = static_cast<int>(stars.size());
    while (true) {
        co_await WaitForSeconds(shineInterval);
        int index = Random::Range(0, count);
        // Avoids the same star twice in a row: with five stars, a second 4 becomes 5 % 5 = 0. A
        // single star stays at 0 and repeats.
        if (index == previousStar) index = (index + 1) % count;
        // A destroyed or busy star costs the whole round. With an interval of 1 and a duration of
        // 2, a shine lasts 4 s, so a star drawn again two rounds later is still busy.
        if (!stars[index] || Tween::IsTweening(stars[index])) continue;

        previousStar = index;
        Shine(*stars[index]);
    }
}

void StarVisuals::Shine(Image& star) const {
    SceneObject* object = &star.Object();
    Tween::KillAll(object);
    object->SetLocalEulerAngles({0, 0, Random::Range(0.f, kGreatestStarTurn)});
    Tween::Alpha(Ptr(&star), 1, shineDuration).SetEase(easeIn);
    Tween::Scale(object, Vec3(1.f), shineDuration).SetEase(easeIn);
    // The delay equals the length of the first half, so the star starts to fade as it reaches full
    // alpha: with a duration of 1, up until 1 s and down until 2 s.
    Tween::Alpha(Ptr(&star), 0, shineDuration).SetEase(easeOut).SetDelay(shineDuration);
    Tween::Scale(object, Vec3(0.f), shineDuration).SetEase(easeOut).SetDelay(shineDuration);
}

void UIRotator::Describe(Fields& f) {
    f("rotationSpeed", rotationSpeed);
}

void UIRotator::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees a second
    // over 0.02 s gives 1.8 degrees.
    Object().SetRotation(AngleAxis(Time::DeltaTime() * rotationSpeed, kForward) * Object().Rotation());
}

void UILoaderRotator::Describe(Fields& f) {
    f("spinner", spinner);
    f("rotateTimeout", rotateTimeout);
}

void UILoaderRotator::Update() {
    rotateTime += Time::DeltaTime();
    if (rotateTime <= rotateTimeout) return;
    // Time beyond the timeout is dropped, so there is at most one step a frame, and twelve steps
    // at 0.1 s take a little over 1.2 s.
    rotateTime = 0;
    SceneObject& turned = spinner ? *spinner : Object();
    turned.SetLocalRotation(turned.LocalRotation() * AngleAxis(-kSpinnerStepDegrees, kForward));
}

void SimpleAlphaPingPong::Describe(Fields& f) {
    f("thisGroup", thisGroup);
    f("thisCurve", thisCurve);
}

void SimpleAlphaPingPong::Update() {
    // A triangle wave between 0 and 1: time 0.25 gives 0.25, 1 gives 1 and 1.5 gives 0.5. The
    // remainder is taken in double, which keeps the fraction exact enough after a long run.
    const float progress = 1 - std::abs(static_cast<float>(std::fmod(Time::Now(), 2.0)) - 1);
    if (thisGroup) thisGroup->SetAlpha(thisCurve.Evaluate(progress));
}

void CanvasMultiplyGroup::SetColor(const Color& multiplyColor) {
    // Destroyed graphics go first, because the last loop dereferences every entry.
    std::erase_if(originalChildColors, [](const ColorData& data) { return !data.Graphic; });
    for (Graphic* graphic : Object().GetComponentsInChildren<Graphic>()) {
        const auto isThisOne = [graphic](const ColorData& data) { return data.Graphic == graphic; };
        // A colour is stored only at first sight. On a later call the graphic already carries a
        // tint, which would otherwise become its original.
        if (std::ranges::none_of(originalChildColors, isThisOne))
            originalChildColors.push_back({graphic, graphic->GetColor()});
    }
    for (const ColorData& data : originalChildColors) data.Graphic->SetColor(data.OriginalColor * multiplyColor);
}

}  // namespace wf
