/*
 * One flag, read and set in the same step, decides between Play, Continue and Cancel.
 */
#include "world/moods/mood_effect.h"

namespace wf {

void MoodEffect::Activate() {
    if (std::exchange(cancelling, false)) return Continue();
    Play();
}

void MoodEffect::Deactivate() {
    if (!std::exchange(cancelling, true)) Cancel();
}

void MoodEffect::Stop() {
    cancelling = false;
    Object().Destroy();
}

}  // namespace wf
