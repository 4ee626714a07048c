#include "progression/inventory/sub_menu.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "framework/ui/animated_panel.h"

namespace wf {

void SubMenu::Describe(Fields& f) {
    f("appsPanel", appsPanel);
    f("appsCanvasgroup", appsCanvasgroup);
}

void SubMenu::Awake() {
    appsCanvasgroup->SetAlpha(0);
}

void SubMenu::Show() {
    visible = true;
    appsCanvasgroup->SetInteractable(true);
    appsCanvasgroup->SetBlocksRaycasts(true);
    appsPanel->PopIn();
}

void SubMenu::Hide() {
    visible = false;
    appsCanvasgroup->SetInteractable(false);
    appsCanvasgroup->SetBlocksRaycasts(false);
    appsPanel->PopOut(false);
}

}  // namespace wf
