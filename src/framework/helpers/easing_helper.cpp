/*
 * Turns a progress or elapsed time into an eased value, by enum from a fixed table or by name from
 * a curve resource. A curve is loaded at the first call that names it and then kept in global
 * state shared by all callers. Evaluating it is left to the overload that takes the curve itself.
 */
#include "framework/helpers/easing_helper.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace wf {

WF_RESOURCE(CustomEase);

namespace EasingHelper {
namespace {

constexpr char kCustomEasingsPath[] = "ScriptableObjects/CustomEasings/";

// clang-format off
/// In the order of `EasingType`.
constexpr Equation kEasings[] = {
    EaseLinear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint};
// clang-format on

struct CustomEasings {
    std::map<std::string, std::shared_ptr<CustomEase>> byName;
};

}  // namespace

float Ease(EasingType type, float time, float start, float change, float duration) {
    // The enum's value is the index and its range is not checked, so `EasingType` and `kEasings`
    // must change together.
    return kEasings[static_cast<int>(type)](time, start, change, duration);
}

float EaseCustom(const CustomEase& customEase, float progress) {
    return customEase.Curve.Evaluate(progress);
}

float EaseCustom(const std::string& name, float progress) {
    // `[]` adds an empty entry for a new name, and the reference lets the load fill it in place. A
    // failed load leaves it empty, so the next call loads and logs again.
    std::shared_ptr<CustomEase>& customEase = Global<CustomEasings>().byName[name];
    if (!customEase) customEase = Resources::Load<CustomEase>(kCustomEasingsPath + name);
    if (customEase) return EaseCustom(*customEase, progress);

    Log::Error("Custom ease '{}' doesn't exist in {}", name, kCustomEasingsPath);
    return progress;
}

}  // namespace EasingHelper
}  // namespace wf
