#pragma once

#include <vector>

#include "framework/core/context.h"
#include "framework/core/signal.h"
#include "framework/ui/ui_view.h"
#include "progression/missions/mission.h"

namespace wf {

/// The missions app. The missions that a claim brings wait, hidden, behind the refresh button.
class IMissionsUI : public virtual IUIView {
public:
    /// Shown at once.
    virtual void LoadMissions(const std::vector<Handle<IMission>>& activeMissions) = 0;
    /// Kept behind the refresh button until it is tapped.
    virtual void AddNewMissions(const std::vector<Handle<IMission>>& newMissions) = 0;

protected:
    ~IMissionsUI() = default;
};

/// The missions app, a state of the root entered from the device's menu.
class MissionsContext : public Context {
    void SetBindings() override;
};

/// The sort value of a list item: a main quest first, then a mission not seen before, then one whose last step is
/// done. Only the last sub-mission counts.
int MissionSortValue(bool mainQuest, bool seen, bool lastSubMissionCompleted);

}  // namespace wf
