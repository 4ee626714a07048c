#pragma once

namespace wf {

class RenderPass;

/// What a camera sorts and draws as one.
class Drawable {
public:
    virtual void Draw(RenderPass& pass) = 0;

protected:
    ~Drawable() = default;
};

}  // namespace wf
