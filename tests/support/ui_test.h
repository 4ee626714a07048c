#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace wf {

/// A screen of 1080 × 1920 pixels, so that a canvas unit is a pixel, and a finger to touch it with.
class UiTest : public EngineTest {
public:
    UiTest();

    /// Builds the elements as the children of a new screen canvas and steps one frame.
    SceneObject& Show(const std::string& xml);

    /// The first active or inactive object of that name on the canvas.
    SceneObject& Find(std::string_view name) const { return *canvas->Find(name); }
    template <class T>
    T& Get(std::string_view name) const {
        return *Find(name).GetComponent<T>();
    }
    Rect AreaOf(std::string_view name) const { return Get<RectTransform>(name).ScreenRect(); }

    // Each of these steps the frames that it takes.
    void Press(Vec2 position);
    void MoveTo(Vec2 position, int frames = 1);
    void Release();
    void Tap(Vec2 position);
    void Tap(std::string_view name) { Tap(AreaOf(name).Center()); }

private:
    Handle<SceneObject> canvas;
    Vec2 finger{0.f};
    int shownCount = 0;
};

/// Matches a rectangle to a hundredth of a unit.
testing::Matcher<Rect> IsRect(float x, float y, float width, float height);

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace wf
