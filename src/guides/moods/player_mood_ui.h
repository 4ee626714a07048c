#pragma once

#include <string>

#include "framework/ui/ui_view.h"
#include "gamedata/records/mood_models.h"

namespace wf {

/// Asks how strongly the player feels one mood. Confirming it dispatches `PlayerMoodCheckInDoneEvent` once the view has
/// animated out; nothing else closes it.
class IPlayerMoodUI : public virtual IUIView {
public:
    virtual void SetCheckInMoment(CheckInMoment moment) = 0;
    /// Words the question and turns the slider's colours round for a mood where high is good.
    virtual void SetCheckInType(CheckInType type) = 0;
};

/// The localisation key of a mood's word: "player-mood-" and the name in lower case.
std::string MoodWordKey(CheckInType type);

}  // namespace wf
