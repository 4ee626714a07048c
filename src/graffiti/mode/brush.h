#pragma once

#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "framework/core/view.h"

namespace wf {

class Mesh;
class Sprite;

/// One entry of the brush library.
struct BrushType {
    /// The shape of the dot, one unit across. Its red is how densely it paints.
    Asset<wf::Mesh> Mesh;
    Asset<Sprite> Icon;
    /// The dot's width, in steps of 8.5 cm.
    float Size = 1;
    /// Seconds from one puff to the next; 0 draws an unbroken line.
    float SprayFrequency = 0;

    void Describe(Fields& f);
};

/// The unseen dot under the finger, which the dynamic walls film and turn into paint.
class IBrush : public virtual IView {
public:
    virtual bool IsEnabled() const = 0;
    virtual void SetRotation(Quat rotation) = 0;
    /// Moves the dot at most once a puff, and a shown continuous brush not at all: it covers the way from its last
    /// position with dots that last until the frame ends. A brush that was hidden goes to its first position at once.
    virtual void SetPosition(Vec3 position) = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual void SetBrush(const BrushType& brushType) = 0;
    /// Round the dot and the dots that fill in its way, in world space.
    virtual Bounds SprayBounds() const = 0;
};

}  // namespace wf
