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
    // A panel that fades brings its alpha back itself; one that grows or moves would stay clear from its first hiding.
    if (appsPanel->SelectedAnimationType() != PanelAnimationType::Fade) appsCanvasgroup->SetAlpha(1);
    appsPanel->PopIn();
}

void SubMenu::Hide() {
    visible = false;
    appsCanvasgroup->SetInteractable(false);
    appsCanvasgroup->SetBlocksRaycasts(false);
    appsPanel->PopOut(false);
}

}  // namespace wf
