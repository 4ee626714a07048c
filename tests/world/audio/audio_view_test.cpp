/*
 * Plays the game from a prepared start and checks that muted music stays muted after a restart and
 * that a new volume replaces a fade.
 */
#include "world/audio/audio_view.h"

#include "support/game/game_test.h"

namespace wf {
namespace {

using AudioViewTest = GameTest;

TEST_F(AudioViewTest, AMuteSwitchGovernsItsOwnBusesAfterARestart) {
    StartFrom("painter");
    Play("until state Idle");
    AudioView::Instance()->ToggleMusic();
    Player().Restart();
    Play("until state Idle");
    // One switch covers both music buses.
    EXPECT_TRUE(Audio::GetBus(AudioView::MUSIC_GAME_BUS).IsMuted());
    EXPECT_TRUE(Audio::GetBus(AudioView::MUSIC_EXERCISE_BUS).IsMuted());
    EXPECT_FALSE(Audio::GetBus(AudioView::SFX_BUS).IsMuted());
}

TEST_F(AudioViewTest, TheLatestMusicVolumeWins) {
    StartFrom("painter");
    Play("until state Idle");
    const AudioBus& music = Audio::GetBus(AudioView::MUSIC_GAME_BUS);
    AudioView::Instance()->SetMusicVolume(0, false);
    Play("wait 1");
    // After a second the fade is about half done, so the next call interrupts it.
    EXPECT_THAT(music.Volume(), testing::FloatNear(0.5f, 0.2f));
    AudioView::Instance()->SetMusicVolume(1, true);
    Play("wait 1");
    EXPECT_EQ(music.Volume(), 1);
}

}  // namespace
}  // namespace wf
