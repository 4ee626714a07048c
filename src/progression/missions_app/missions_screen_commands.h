#pragma once

#include "progression/missions/mission_commands.h"

namespace wf {

class IMissionsUI;

/// Lists the active missions, each marked new until this first listing, and marks their records seen.
class InstantiateAllActiveMissionsCommand : public MissionCommand {
    Inject<Ref<IMissionsUI>> missionsUIRef{this, "missionsUIRef"};

    void Execute() override;
};

/// Puts the missions not yet seen behind the refresh button, marked new, and marks their records seen.
class InstantiateNewMissionsCommand : public MissionCommand {
    Inject<Ref<IMissionsUI>> missionsUIRef{this, "missionsUIRef"};

    void Execute() override;
};

}  // namespace wf
