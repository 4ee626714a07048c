/*
 * Swaps the effects of one mood for those of another. SetMood instantiates the template just to
 * read its effects, and SwitchEffects compares them by object name with the running ones. With
 * Rain and Wind running and Rain and Snow wanted, Rain stays, Wind is deactivated, and Snow is
 * copied and activated.
 */
#include "world/moods/mood_holder.h"

#include "engine/core/log.h"
#include "world/moods/mood_effect.h"

namespace wf {
namespace {

template <class Effects>
bool HasNamesake(const Effects& effects, const MoodEffect& effect) {
    return std::ranges::any_of(effects,
                               [&](const auto& each) { return each->Object().Name() == effect.Object().Name(); });
}

}  // namespace

WF_COMPONENT(Mood);
WF_COMPONENT(MoodContainerView);

std::vector<MoodEffect*> Mood::EffectTemplates() const {
    return effects->GetComponentsInChildren<MoodEffect>(Inactive::Include);
}

void MoodContainerView::SetMood(const Asset<Template>& moodTemplate) {
    if (!moodTemplate || moodTemplate.Get() == shownTemplate.Get()) return;
    const auto object = moodTemplate->Instantiate(&Object());
    if (!object) return;
    // The lines below still read this object, so they rely on Destroy leaving it usable until the
    // call is over.
    object->Destroy();

    const auto mood = object->GetComponent<Mood>();
    if (!mood) return Log::Error("Can't show '{}' as it is not a mood.", moodTemplate->FileName());
    // Set only for a real mood, so that a failed template leaves the shown one on record.
    shownTemplate = moodTemplate;
    SwitchEffects(mood->EffectTemplates());
}

// The old effects end first, so that a new one may take over the sound or the shake that they let go of.
void MoodContainerView::SwitchEffects(const std::vector<MoodEffect*>& wanted) {
    std::vector<Handle<MoodEffect>> kept;
    for (const Handle<MoodEffect>& effect : activeMoodEffects) {
        // The handle is empty once an ended effect has removed its object.
        if (!effect) continue;
        if (HasNamesake(wanted, *effect)) {
            kept.push_back(effect);
        } else {
            effect->Deactivate();
        }
    }

    activeMoodEffects = kept;
    for (const MoodEffect* effectTemplate : wanted) {
        if (HasNamesake(kept, *effectTemplate)) continue;
        const auto effect = effectTemplate->Object().Copy(&Object()).GetComponent<MoodEffect>();
        activeMoodEffects.push_back(effect);
        effect->Activate();
    }
}

}  // namespace wf
