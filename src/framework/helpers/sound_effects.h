#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/component.h"

namespace wf {

class AudioClip;
class AudioSource;

/// Plays one of the clips, at random, on the `AudioSource` of its object.
class ClipRandomizer : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Awake() override;

    std::vector<Asset<AudioClip>> clips;
};

/// Destroys its object as soon as the `AudioSource` on it is silent, even if it never played.
class DestroyClipOnFinish : public Component {
    void Awake() override;
    void Update() override;

    Handle<AudioSource> source;
};

}  // namespace wf
