/*
 * Works out screen rectangles for UI elements, puts textures on images and switches off touch
 * input. The overloads for several rectangles build on the one for a single rectangle.
 */
#include "framework/helpers/ui_helper.h"

#include <limits>

#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace wf {

Rect UIHelper::GetScreenSpaceRect(const RectTransform* rect) {
    return rect ? rect->ScreenRect() : Rect{};
}

std::optional<Rect> UIHelper::GetScreenSpaceRect(const std::vector<const RectTransform*>& rects) {
    // The bounds start inside out, so the first rectangle replaces both. With no rectangles the
    // infinities remain, and the finite check below turns them into no result.
    Vec2 min(std::numeric_limits<float>::infinity());
    Vec2 max = -min;
    for (const RectTransform* rect : rects) {
        const Rect area = GetScreenSpaceRect(rect);
        min = glm::min(min, area.Min());
        max = glm::max(max, area.Max());
    }
    const Rect all = Rect::FromCorners(min, max);
    return std::isfinite(all.width) && std::isfinite(all.height) ? std::optional(all) : std::nullopt;
}

Rect RectTransformHelper::RectTransformToScreenSpace(const RectTransform& transform) {
    const Vec2 size = transform.Size() * Vec2(transform.Object().WorldScale());
    const Vec2 corner = Vec2(transform.Object().Position()) - size * transform.Pivot();
    // Flips y to count from the top: height 50 with its lower edge at 275 on a screen 1000 high
    // gives 675.
    return {corner.x, Screen::Size().y - corner.y - size.y, size.x, size.y};
}

void ImageHelper::SetSprite(Image& image, std::shared_ptr<Texture> texture) {
    const SpriteSettings settings{.Pivot = {0, 0}, .PixelsPerUnit = 1};
    // A null texture clears the image's sprite.
    image.SetSprite(texture ? std::make_shared<Sprite>(std::move(texture), settings) : nullptr);
}

void UIHelper::MakeUntouchable(SceneObject& object) {
    // Inactive objects are included so that they stay untouchable when activated later.
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>(Inactive::Include))
        graphic->SetRaycastTarget(false);
    for (Selectable* control : object.GetComponentsInChildren<Selectable>(Inactive::Include)) {
        control->SetInteractable(false);
    }
}

}  // namespace wf
