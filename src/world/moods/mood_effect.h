#pragma once

#include "engine/scene/component.h"

namespace wf {

/// One part of a mood: weather, a sound, a shake. It plays until it is told to end, ends in its own time, and then
/// removes its object.
class MoodEffect : public Component {
public:
    /// Plays, or takes back an ending that has not finished.
    void Activate();
    /// Begins the ending, unless that is under way.
    void Deactivate();

protected:
    virtual void Play() = 0;
    /// Calls `Stop` when the effect has ended.
    virtual void Cancel() = 0;
    virtual void Continue() { Play(); }
    /// Ends at once. An override calls this last.
    virtual void Stop();

private:
    bool cancelling = false;
};

}  // namespace wf
