#pragma once

#include "framework/ui/ui_view.h"

namespace wf {

/// The popup that announces the reward of `RewardStatus`.
class IStencilRewardUI : public virtual IUIView {
public:
    /// Taps and the back key wait until every panel has appeared.
    virtual bool IsPoppingIn() const = 0;

protected:
    ~IStencilRewardUI() = default;
};

}  // namespace wf
