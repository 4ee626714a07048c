#pragma once

#include <string>

#include "framework/core/view.h"

namespace wf {

class IArea;

/// A camera that photographs the wall of one journal page. Every camera of the loaded scenes is in
/// `Refs<IPolaroidCamera>`, and those of the current area also in the holder labelled `OfCurrentArea`.
class IPolaroidCamera : public virtual IView {
public:
    /// Null, with an error, when the area cannot be found.
    virtual Ptr<IArea> ParentArea() const = 0;
    virtual bool IsInArea(const IArea* area) const = 0;
    virtual const std::string& PageKey() const = 0;

    /// Draws the wall now, and stores the picture as the page's polaroid of the current user a frame later, encoded
    /// and written away from the game's thread. A picture taken while the last is still being stored replaces the
    /// one that waits for its turn, so that the newest lands last.
    virtual void TakePicture() = 0;
};

}  // namespace wf
