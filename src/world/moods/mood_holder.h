#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/core/view.h"

namespace wf {

class MoodEffect;

/// The root of a mood's template. Its effects lie dormant below an inactive object, and are copied to be played.
class Mood : public Component {
public:
    void Describe(Fields& f) override { f("effects", effects); }

    std::vector<MoodEffect*> EffectTemplates() const;

private:
    Handle<SceneObject> effects;
};

class IMoodHolder : public virtual IView {
public:
    /// Effects that the old and the new mood have under the same name go on undisturbed; the others end or begin. The
    /// same mood again, or none, changes nothing.
    virtual void SetMood(const Asset<Template>& moodTemplate) = 0;
};

/// Lies below the camera, where effects find the shake, the field of view and the shared sounds among their ancestors.
class MoodContainerView : public View, public IMoodHolder {
public:
    void Initialize() override { moodHolderRef->Set(this); }
    void SetMood(const Asset<Template>& moodTemplate) override;

private:
    void SwitchEffects(const std::vector<MoodEffect*>& wanted);

    Inject<Ref<IMoodHolder>> moodHolderRef{this, "moodHolderRef"};

    Asset<Template> shownTemplate;
    /// One that is ending is no longer listed, and is never taken back.
    std::vector<Handle<MoodEffect>> activeMoodEffects;
};

}  // namespace wf
