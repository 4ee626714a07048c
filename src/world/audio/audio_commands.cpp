/*
 * Forwards each command to the one `AudioView`. The music command does nothing while there is no
 * view; the others need it to be initialized first.
 */
#include "world/audio/audio_commands.h"

#include "world/audio/audio_view.h"

namespace wf {

void SetAudioMutedFromGameStateCommand::Execute() {
    AudioView::Instance()->SetMuteSettings();
}

void SilenceCitySoundCommand::Execute() {
    AudioView::Instance()->UpdateCityVolume(0);
}

void SetMusicVolumeCommand::Execute(float volume, bool instant) {
    if (const auto audio = AudioView::Instance()) audio->SetMusicVolume(volume, instant);
}

void RepositionCitySoundCommand::Execute() {
    AudioView::Instance()->FindNearestCitySoundLocation();
}

}  // namespace wf
