#include "framework/helpers/sound_effects.h"

#include "engine/audio/audio_source.h"

namespace wf {

WF_COMPONENT(DestroyClipOnFinish);

void DestroyClipOnFinish::Awake() {
    source = GetComponent<AudioSource>();
}

void DestroyClipOnFinish::Update() {
    if (!source || !source->IsPlaying()) Object().Destroy();
}

}  // namespace wf
