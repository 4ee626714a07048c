#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wf {

class SceneObject;

/// A text or a control that the player can see.
struct ScreenItem {
    Handle<SceneObject> Object{};
    /// For a control, the first text on it, if any.
    std::string Text{};
    /// The part that is neither clipped nor off screen, in pixels.
    Rect Area{};
    /// For a control, a point at which a press reaches it. For a text, the middle of its area.
    Vec2 Point{};
};

/// What the interface shows at present, for tools that play the game. Lists are in drawing order.
namespace ScreenQuery {

/// Texts that are not empty, clipped away or faded out. They may lie behind another window.
std::vector<ScreenItem> Texts();

/// Visible controls that a press or a drag would reach: neither disabled nor covered.
std::vector<ScreenItem> Touchables();

/// A point at which a press lands on the object or on something below it.
std::optional<Vec2> PressPoint(const SceneObject& object);

}  // namespace ScreenQuery
}  // namespace wf
