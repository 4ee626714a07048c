#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/scene/layer.h"
#include "journal/polaroids/polaroid_camera.h"
#include "world/areas/area_view_reference.h"

namespace wf {

class Camera;
class RenderTexture;
struct LoginModel;

/// Sits beside the wall of its page in a logic scene, on an object that carries a `Camera`. The camera draws only
/// when a picture is taken, and then only what lies on the layers of the city and its walls. One without a page key
/// stays out of the holders and takes no picture.
class PolaroidCameraView : public View, public IPolaroidCamera {
public:
    static constexpr int RESOLUTION_WIDTH = 512;
    static constexpr int RESOLUTION_HEIGHT = 340;

    /// The picture's identifier in the texture store.
    static std::string IdentifierOf(const std::string& username, const std::string& pageKey);

    void Describe(Fields& f) override;
    void Initialize() override;

    Ptr<IArea> ParentArea() const override;
    bool IsInArea(const IArea* area) const override { return parentAreaReference.RefersTo(area); }
    const std::string& PageKey() const override { return pageKey; }
    void TakePicture() override;

private:
    /// A picture drawn and not yet read back.
    struct Exposure {
        std::shared_ptr<RenderTexture> Target;
        std::string Identifier;
    };

    void Awake() override;
    Routine Develop();

    Inject<Refs<IPolaroidCamera>> polaroidCameraRefs{this, "polaroidCameraRefs"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    AreaViewReference parentAreaReference;
    std::string pageKey;
    Handle<Camera> myCamera;
    LayerMask polaroidMask;
    Exposure exposure;
    RoutineHandle developing;
};

}  // namespace wf
