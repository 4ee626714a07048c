#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace wf {

class Camera;

/// The root of an interface that stands in the world, facing -Z. Scale its object to give the units a size.
class WorldCanvas : public Renderer {
public:
    void Describe(Fields& f) override;

    /// The camera through which pointers reach it; by default the main one.
    Handle<Camera> EventCamera() const;
    void SetEventCamera(Handle<Camera> value) { eventCamera = std::move(value); }

    /// The enabled world canvases.
    static std::vector<Handle<WorldCanvas>> All();

    Bounds LocalBounds() const override;
    void Draw(RenderPass& pass) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Camera> eventCamera;
    /// How sharply texts and edges are made.
    float pixelsPerUnit = 1;
};

}  // namespace wf
