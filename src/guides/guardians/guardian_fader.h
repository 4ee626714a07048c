#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace wf {

class Material;
class Renderer;

/// Lets a guardian's figure rise out of the ground and sink into it, by the world height above which its materials
/// draw nothing. The figure's materials become its own, so that one guardian rising leaves another as it is.
class GuardianFader : public Component {
public:
    static constexpr float LOCAL_ALTITUDE_CLIP_NONE = 2.5f;
    static constexpr float LOCAL_ALTITUDE_CLIP_FULL = -1;
    static constexpr float FADE_DURATION = 2;
    static constexpr std::string_view CLIP_ALTITUDE_PROPERTY = "_ClipAltitude";
    /// Its shader draws what the figure's own materials leave to the stock scenery one.
    static constexpr std::string_view MATERIAL_PATH = "Guardians/Guardian";

    /// Each fade replaces the one before, a pending one too.
    void FadeIn(float delay = 0);
    void FadeOut(float delay = 0);
    /// Over `FADE_DURATION`, or at once.
    void SetLocalAltitude(float localAltitude, bool instant, float delay = 0);

    bool IsVisible() const { return isVisible; }
    /// The world height that the materials have now.
    float ClipAltitude() const { return clipAltitude; }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }

private:
    void Awake() override;
    void OnDestroy() override { fade.Kill(); }
    void Apply(float worldAltitude);

    std::vector<Renderer*> renderers;
    std::vector<std::shared_ptr<Material>> materials;
    Tween fade;
    float clipAltitude = 0;
    bool isVisible = false;
};

}  // namespace wf
