/*
 * Checks a colour puzzle against the paint of a wall. On waking, the trigger gathers its points
 * and hands itself to the wall; each later call of Process has the points read their colours
 * afresh and sends the key if they satisfy the rules in IsCorrect. The points keep the colours
 * they read, so IsCorrect can be asked between calls, but it answers only for the last reading.
 */
#include "graffiti/surface/paint_trigger_view.h"

#include "engine/core/log.h"
#include "framework/helpers/object_id.h"
#include "graffiti/surface/color_match.h"
#include "graffiti/surface/paint_trigger_surface.h"
#include "graffiti/surface/wall_view.h"
#include "world/actors/trigger_signals.h"

namespace wf {
namespace {

/// The colour in which a group was first seen.
struct GroupColor {
    Color Required;
    Color Shown;
};

}  // namespace

WF_COMPONENT(PaintTriggerPixel);
WF_COMPONENT(PaintTriggerView);

void PaintTriggerPixel::Describe(Fields& f) {
    f("requiredColor", requiredColor);
    f("pixelMode", pixelMode);
}

void PaintTriggerPixel::UpdateColor(IPaintTriggerSurface& surface) {
    // The texel is worked out at the first reading and kept, so moving the point or the wall
    // afterwards does not change what is sampled.
    if (!pixelPosition) pixelPosition = surface.GetPixelPosition(Object().Position());
    currentColor = surface.GetColorAtPixel(*pixelPosition);
}

void PaintTriggerView::Describe(Fields& f) {
    f("key", key);
    f("wallViewId", wallViewId);
    f("paintTriggerContainerId", paintTriggerContainerId);
}

void PaintTriggerView::Awake() {
    const Ptr<SceneObject> container = ObjectId::Find(paintTriggerContainerId);
    const Ptr<SceneObject> wallObject = ObjectId::Find(wallViewId);
    if (!container || !wallObject) return;

    for (auto* pixel : container->GetComponentsInChildren<PaintTriggerPixel>()) paintTriggerPixels.emplace_back(pixel);
    if (paintTriggerPixels.empty()) Log::Warning("PaintTriggerView - Pixels not found");

    if (const auto wall = wallObject->GetComponent<WallView>()) {
        wall->AddPaintTrigger(*this);
    } else {
        Log::Error("The paint trigger {} names {}, which is not a wall.", key, wallObject->HierarchyPath());
    }
}

void PaintTriggerView::Process(IPaintTriggerSurface& surface) {
    // Every point is read before the check, which compares points with one another.
    for (const auto& pixel : paintTriggerPixels) pixel->UpdateColor(surface);
    if (IsCorrect()) triggerPaintEvent->Dispatch(key);
}

bool PaintTriggerView::IsCorrect() const {
    std::vector<GroupColor> colorMap;
    for (const auto& pixel : paintTriggerPixels) {
        const Color required = pixel->RequiredColor();
        const Color shown = pixel->CurrentColor();
        if (IsSameColor(shown, Color::Black)) return false;

        auto group = std::ranges::find(colorMap, required, &GroupColor::Required);
        if (group == colorMap.end()) group = colorMap.insert(group, {required, shown});
        // If the first red point shows green, a blue point showing green too fails here, whatever
        // the modes.
        const auto standsForAnother = [&](const GroupColor& other) {
            return !IsSameColor(other.Required, required) && IsSameColor(other.Shown, shown);
        };
        if (std::ranges::any_of(colorMap, standsForAnother)) return false;

        if (pixel->Mode() == PixelMode::ThisColor && !IsSameColor(shown, required)) return false;
        if (pixel->Mode() == PixelMode::AnyColor && !IsSameColor(shown, group->Shown)) return false;
        // The map holds only the first colour of groups met so far, so this mode searches all the
        // points, later ones included.
        if (pixel->Mode() == PixelMode::DistinctColor && IsShownByAnotherGroup(*pixel)) return false;
    }
    return true;
}

bool PaintTriggerView::IsShownByAnotherGroup(const PaintTriggerPixel& pixel) const {
    return std::ranges::any_of(paintTriggerPixels, [&](const Handle<PaintTriggerPixel>& other) {
        return !IsSameColor(other->RequiredColor(), pixel.RequiredColor()) &&
               IsSameColor(other->CurrentColor(), pixel.CurrentColor());
    });
}

}  // namespace wf
