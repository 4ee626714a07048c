#pragma once

#include <memory>

#include "engine/core/resources.h"
#include "engine/scene/component.h"

namespace wf {

class Material;

/// Grades the pictures of the cameras that take post-processing. Its profile is a material that is drawn over the whole
/// picture, once the camera has drawn it, with what the camera saw as its main texture. Of the enabled volumes that
/// have a profile, the one enabled last counts; with none, such cameras draw as any other.
class PostProcessVolume : public Component {
public:
    /// The volume whose profile grades the pictures now, or null.
    static Ptr<PostProcessVolume> Active();

    void Describe(Fields& f) override;

    /// Null is no post-processing.
    const std::shared_ptr<Material>& Profile() const { return profile.Shared(); }
    void SetProfile(std::shared_ptr<Material> value) { profile = Asset<Material>(std::move(value)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<Material> profile;
};

}  // namespace wf
