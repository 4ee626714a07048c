#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "graffiti/mode/brush.h"

namespace wf {

/// Copies of a brush's dot that fill the way between two of its positions. However many, they are drawn in one call.
class BrushPool : public Renderer {
public:
    /// Turned and scaled as `source` is.
    void SpawnDot(const SceneObject& source, Vec3 position);
    void RetireAll() { activeDots.clear(); }
    bool HasDots() const { return !activeDots.empty(); }
    void ChangeMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    Bounds LocalBounds() const override { return WorldBounds().Transformed(glm::inverse(Object().LocalToWorld())); }
    Bounds WorldBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    std::shared_ptr<Mesh> mesh;
    std::vector<Mat4> activeDots;
};

class BrushView : public View, public IBrush {
public:
    void Describe(Fields& f) override;

    bool IsEnabled() const override { return meshFilter->Object().IsActiveSelf(); }
    void SetRotation(Quat rotation) override { meshFilter->Object().SetLocalRotation(rotation); }
    void SetPosition(Vec3 position) override;
    void SetEnabled(bool isEnabled) override;
    void SetBrush(const BrushType& brushType) override;
    Bounds SprayBounds() const override;

private:
    void Awake() override;
    void FillIn(Vec3 from, Vec3 to);
    Routine RetireDotsAtEndOfFrame();

    /// Draws the dot.
    Handle<MeshRenderer> meshFilter;
    Handle<BrushPool> interpolationPool;

    BrushType selectedBrushType;
    /// None until the brush has been placed since it was last hidden, so that a stroke never fills in from where the
    /// last one ended.
    std::optional<Vec3> previousPosition;
    double timeAtLastPositionSet = 0;
    bool isRetiringDots = false;
};

}  // namespace wf
