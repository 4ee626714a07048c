/*
 * Plays a single finger on a test canvas: it turns markup into a canvas, posts touch events and
 * steps one frame after each, so that a touch has been handled before the test looks. The finger's
 * position is kept between calls, so a release happens where the last press or move ended.
 */
#include "support/ui_test.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"

namespace wf {

namespace {

constexpr int kFingerId = 0;

}  // namespace

UiTest::UiTest() {
    Screen::SetSize(1080, 1920);
}

SceneObject& UiTest::Show(const std::string& xml) {
    // The count gives every canvas its own path, Test/Canvas1 and then Test/Canvas2.
    const std::string path = fmt::format("Test/Canvas{}", ++shownCount);
    Resources::Provide(path + ".xml", R"(<Rect name="Canvas"><Canvas/>)" + xml + "</Rect>");
    canvas = Instantiate(path);
    Step();
    return *canvas;
}

void UiTest::Press(Vec2 position) {
    finger = position;
    Input::PostTouchDown(kFingerId, finger);
    Step();
}

void UiTest::MoveTo(Vec2 position, int frames) {
    const Vec2 from = finger;
    for (int frame = 1; frame <= frames; ++frame) {
        // From x = 0 to 100 in 4 frames the finger passes 25, 50 and 75.
        finger = Lerp(from, position, static_cast<float>(frame) / frames);
        Input::PostTouchMove(kFingerId, finger);
        Step();
    }
}

void UiTest::Release() {
    Input::PostTouchUp(kFingerId, finger);
    Step();
}

void UiTest::Tap(Vec2 position) {
    Press(position);
    Release();
}

testing::Matcher<Rect> IsRect(float x, float y, float width, float height) {
    const auto near = [](const char* name, float Rect::*field, float value) {
        return testing::Field(name, field, testing::FloatNear(value, 0.01f));
    };
    return testing::AllOf(near("x", &Rect::x, x), near("y", &Rect::y, y), near("width", &Rect::width, width),
                          near("height", &Rect::height, height));
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << ToText(rect);
}

}  // namespace wf
