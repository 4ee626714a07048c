/*
 * Starts a random clip on waking, and removes objects whose sound has ended.
 */
#include "framework/helpers/sound_effects.h"

#include "engine/audio/audio_source.h"
#include "framework/helpers/list_helper.h"

namespace wf {

WF_COMPONENT(ClipRandomizer);
WF_COMPONENT(DestroyClipOnFinish);

void ClipRandomizer::Describe(Fields& f) {
    f("clips", clips);
}

void ClipRandomizer::Awake() {
    // The object must have an `AudioSource`, as the pointer is not checked.
    AudioSource& source = *GetComponent<AudioSource>();
    source.SetClip(ListHelper::GetRandom(clips));
    source.Play();
}

void DestroyClipOnFinish::Awake() {
    source = GetComponent<AudioSource>();
}

void DestroyClipOnFinish::Update() {
    // A missing source counts as finished, so the object goes at the first update.
    if (!source || !source->IsPlaying()) Object().Destroy();
}

}  // namespace wf
