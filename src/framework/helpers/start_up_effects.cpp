/*
 * Applies one-time set-up to objects as their scene starts, with no work per frame.
 */
#include "framework/helpers/start_up_effects.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/helpers/list_helper.h"

namespace wf {

WF_COMPONENT(RandomSprite);
WF_COMPONENT(DisableChildRenderersOnAwake);
WF_COMPONENT(DeactivateOnStart);
WF_COMPONENT(RequiredAssets);

void RandomSprite::Describe(Fields& f) {
    f("sprites", sprites);
}

void RandomSprite::Awake() {
    // The object must have an `Image`. An empty list gives an empty asset, and so no sprite.
    GetComponent<Image>()->SetSprite(ListHelper::GetRandom(sprites).Shared());
}

void DisableChildRenderersOnAwake::Awake() {
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) renderer->SetEnabled(false);
}

void RequiredAssets::Describe(Fields& f) {
    // Describing the field is all this component does; the references themselves are what keeps
    // the templates loaded.
    f("references", references);
}

}  // namespace wf
