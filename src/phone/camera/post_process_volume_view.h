#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "framework/core/view.h"

namespace wf {

class Material;
class PostProcessVolume;

/// The world's one post-processing volume and the photo filters it can show, made once by the root. It grades only
/// while the take-photo screen lives: the photo camera enables it with the first filter and disables it again.
class PostProcessVolumeView : public View {
public:
    /// The one in the world, or null.
    static Ptr<PostProcessVolumeView> InScene();

    void Describe(Fields& f) override;

    /// Puts the first filter on the volume.
    void Enable();
    /// Takes the filter off: no post-processing.
    void Disable();
    /// The next filter, after the last the first.
    void CycleToNextPostProcessProfile();
    /// A localisation key: the profile's own name.
    std::string FilterName() const;
    int ProfileIndex() const { return currentPostProcessProfileIndex; }
    int ProfileCount() const { return static_cast<int>(profiles.size()); }

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowProfile();

    std::vector<Asset<Material>> profiles;
    Handle<PostProcessVolume> cameraPostProcessVolume;
    int currentPostProcessProfileIndex = 0;
};

}  // namespace wf
