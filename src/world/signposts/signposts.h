#pragma once

#include <string>

#include "framework/core/view.h"

// What tells the player where they are and what lies beyond the ends of the street. Both views last the whole run.
namespace wf {

class IAreaTitle : public virtual IView {
public:
    virtual void SetText(const std::string& text) = 0;
    /// A title that is shown hides itself a moment later.
    virtual void SetVisible(bool visible) = 0;
};

enum class TransitionAvailability { Accessable, Obstructed, DeadEnd };

/// A card beside each edge of the screen, which slides in as the player pushes that way.
class INextAreaIndicatorUI : public virtual IView {
public:
    virtual void SetLeftName(const std::string& name) = 0;
    virtual void SetRightName(const std::string& name) = 0;
    virtual void SetLeftAreaAvailable(TransitionAvailability availability) = 0;
    virtual void SetRightAreaAvailable(TransitionAvailability availability) = 0;
    virtual void SetObstructionHints(const std::string& text) = 0;

    /// `push` is 0.5 at rest, 0 fully to the left and 1 fully to the right.
    virtual void UpdateVisibility(float push) = 0;
    /// Slides back to rest.
    virtual void Hide() = 0;
};

}  // namespace wf
