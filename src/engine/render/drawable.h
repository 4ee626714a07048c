#pragma once

namespace wf {

class OcclusionGrid;
class RenderPass;

/// What a camera sorts and draws as one.
class Drawable {
public:
    virtual void Draw(RenderPass& pass) = 0;
    /// For a solid thing: adds what surely hides what lies behind it.
    virtual void AddOccluders(OcclusionGrid&) {}

protected:
    ~Drawable() = default;
};

}  // namespace wf
