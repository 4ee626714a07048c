#pragma once

#include <memory>

#include "engine/core/resources.h"
#include "framework/ui/ui_view.h"

namespace wf {

struct GraffitiColorLibrary;
struct LocalizationModel;
struct RewardsLibrary;

/// The list of every level's reward, opened by a tap on the bar.
class ILevelRewardUIView : public virtual IUIView {
public:
    /// One item for each level reward of the table, in its order; `currentLevel` counts from 0. The list comes to
    /// rest on the first reward to claim, else on the first one not yet reached.
    virtual void LoadRewards(int currentLevel, const RewardsLibrary& library,
                             std::shared_ptr<const LocalizationModel> localization,
                             Asset<GraffitiColorLibrary> colorLibrary) = 0;
    /// From the moment that the view joins its state until it is taken away.
    virtual bool IsOpen() const = 0;
    /// Draws every item again for the level and the table. Nothing calls it yet.
    virtual void UpdateRewards(int currentLevel, const RewardsLibrary& library) = 0;

protected:
    ~ILevelRewardUIView() = default;
};

}  // namespace wf
