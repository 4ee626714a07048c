#pragma once

#include "engine/scene/component.h"

namespace wf {

class AudioSource;

/// Destroys its object as soon as the `AudioSource` on it is silent, even if it never played.
class DestroyClipOnFinish : public Component {
    void Awake() override;
    void Update() override;

    Handle<AudioSource> source;
};

}  // namespace wf
