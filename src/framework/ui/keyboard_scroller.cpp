/*
 * Turns keystrokes into scroll offsets in LateUpdate. Offsets grow downwards: Home sets y to 0,
 * and End sets it to the view's range.
 */
#include "framework/ui/keyboard_scroller.h"

#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace wf {
namespace {

// The selected object need not be a text field, and a selected field need not be in editing; the
// keys are held back just for one that is.
bool IsEditingText() {
    const Handle<SceneObject> selected = Global<EventSystem>().Selected();
    const auto field = selected ? selected->GetComponent<TextField>() : nullptr;
    return field && field->IsEditing();
}

}  // namespace

WF_COMPONENT(KeyboardScroller);

void KeyboardScroller::Describe(Fields& f) {
    f("step", step);
}

void KeyboardScroller::LateUpdate() {
    const auto view = GetComponent<ScrollView>();
    if (!view || Input::Keystrokes().empty() || IsEditingText() || !ScreenQuery::PressPoint(Object())) return;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        if (keystroke.Kind != Keystroke::Type::Key) continue;
        // Read again for each keystroke, so that several in one frame add up: two presses of Down
        // from 0, with a step of 240, ask for 480.
        const Vec2 offset = view->Offset();
        switch (keystroke.Pressed) {
            case Key::Up: view->SetOffset({offset.x, offset.y - step}); break;
            case Key::Down: view->SetOffset({offset.x, offset.y + step}); break;
            case Key::Home: view->SetOffset({offset.x, 0}); break;
            case Key::End: view->SetOffset({offset.x, view->Range().y}); break;
            default: break;
        }
    }
}

}  // namespace wf
