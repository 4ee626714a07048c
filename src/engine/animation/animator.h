#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"
#include "engine/scene/component.h"

namespace wf {

/// Calls `Component::InvokeOperation` on an object's components when a clip passes a time going forwards.
struct ClipEvent {
    float Time = 0;
    /// The animator's own object when empty.
    Handle<SceneObject> Target;
    std::string Operation;

    void Describe(Fields& f);
};

/// A named animation of an animator, with the place that it has reached.
class AnimationClip {
public:
    void Describe(Fields& f);

    const std::string& Name() const { return name; }
    /// Seconds: the time of the last key or event, unless a longer length is set.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    bool IsPlaying() const { return isPlaying; }

    /// A clip that stops goes back to 0.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    void SetNormalizedTime(float fraction) { time = fraction * length; }
    /// At 0 a playing clip holds its pose and never ends.
    void SetSpeed(float value) { speed = value; }
    /// One clip plays on each layer; where they drive the same property, the higher layer wins.
    void SetLayer(int value) { layer = value; }

private:
    friend class Animator;

    void Bind(SceneObject& animatorObject);
    /// Adds the events that were passed to `due`. False once the end is reached.
    bool Advance(float seconds, std::vector<ClipEvent>& due);
    void Sample() const;
    void Stop();

    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    int layer = 0;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;

    std::vector<Track::Driver> drivers;
    bool isPlaying = false;
    float time = 0;
    float weight = 1;
    float fadeSeconds = 0;
};

/// Plays keyframed clips on its object and others, in the update step. An empty clip name means the default clip, which
/// is the first. A clip that ends or is stopped leaves things as they are.
class Animator : public Component {
public:
    void Describe(Fields& f) override;

    size_t ClipCount() const { return clips.size(); }
    /// Null when there is no such clip.
    Ptr<AnimationClip> Clip(std::string_view name = {});

    /// Goes on from the clip's time and stops the other clips of its layer. An unknown name is logged. Drops what was
    /// queued on that layer.
    void Play(std::string_view name = {}) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds);
    /// Cross-fades once no clip that ends is playing on the clip's layer: at once if none is, else when the last ends.
    /// A later queued clip of the layer replaces this one.
    void CrossFadeQueued(std::string_view name, float seconds);
    std::vector<std::string> ClipNames() const;
    void Stop();
    bool IsPlaying() const;

    /// Poses everything now instead of at the next update.
    void Sample();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void Update() override;

    /// Stops the clips of its layer that were started before it.
    void TakeOverLayer(size_t index);
    bool LayerHasEndingClip(int layer) const;
    void StartQueued();
    void Invoke(const ClipEvent& event);

    std::vector<AnimationClip> clips;
    /// Starts the default clip when enabled.
    bool playAutomatically = true;
    /// Indices of the playing clips, the latest started last.
    std::vector<size_t> playing;

    struct Queued {
        size_t Index;
        float Seconds;
    };
    std::vector<Queued> queued;
};

}  // namespace wf
