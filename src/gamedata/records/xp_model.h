#pragma once

#include "engine/core/enum.h"

namespace wf {

class Fields;

/// A name, after "xp-", is the key of the text that tells the reason.
WF_ENUM(XPReason, none, newwallpainted, photohuntreward, wisdomdiscovered, pagefound, allpagesblock, allpagesphase,
        allpages, newblock, missioncompleted, reward, newstreet);

struct XPModel {
    using Reason = XPReason;

    static constexpr int XP_PER_LEVEL = 200;
    static constexpr int XP_FOR_PAGE_FOUND = 20;
    static constexpr int XP_FOR_NEW_PAINTED_WALL = 10;
    static constexpr int XP_FOR_NEW_PAINTED_PAGE_WALL = 20;
    static constexpr int XP_FOR_ALL_PAGES_IN_BLOCK = 50;
    static constexpr int XP_FOR_ALL_PAGES_IN_PHASE = 100;
    static constexpr int XP_FOR_ALL_PAGES_FOUND = 200;
    static constexpr int XP_FOR_WISDOM_FOUND = 50;
    static constexpr int XP_FOR_NEW_BLOCK = 100;

    int CurrentXP = 0;

    /// From 0; the player is shown one more.
    int CurrentLevel() const { return CalculateLevel(CurrentXP); }
    static int CalculateLevel(int xp) { return xp / XP_PER_LEVEL; }

    void Describe(Fields& f);
};

}  // namespace wf
