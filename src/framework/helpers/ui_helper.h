#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace wf {

class Image;
class Texture;

namespace UIHelper {

/// In screen pixels; all zero for null.
Rect GetScreenSpaceRect(const RectTransform* rect);

/// The rectangle around all of them; none when there are none or it has no finite size.
std::optional<Rect> GetScreenSpaceRect(const std::vector<const RectTransform*>& rects);

/// The same for the rectangles of every T on and below the object, which may be null.
template <class T>
std::optional<Rect> GetScreenSpaceRectByContent(const SceneObject* object, Inactive inactive = Inactive::Skip) {
    if (!object) return std::nullopt;
    std::vector<const RectTransform*> rects;
    for (const T* component : object->GetComponentsInChildren<T>(inactive))
        rects.push_back(RectTransform::Of(*component));
    return GetScreenSpaceRect(rects);
}

/// Nothing on or below the object takes a touch any more: no graphic is hit, and every control is off, since a control
/// is hit over its whole rectangle whether a graphic is there or not.
void MakeUntouchable(SceneObject& object);

}  // namespace UIHelper

namespace RectTransformHelper {

/// In screen pixels from the top left, as if the rectangle were not turned.
Rect RectTransformToScreenSpace(const RectTransform& transform);

}  // namespace RectTransformHelper

namespace ImageHelper {

/// Shows the whole texture.
void SetSprite(Image& image, std::shared_ptr<Texture> texture);

}  // namespace ImageHelper

}  // namespace wf
