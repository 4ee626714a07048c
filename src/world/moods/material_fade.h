#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace wf {

/// Fades the renderer on its object, through a material of its own. A new fade drops the running one and its callback.
class MaterialFade : public Component {
public:
    struct FadeData {
        float TargetAlpha = 0;
        float Duration = 0;

        void Describe(Fields& f);
    };

    /// From the present alpha, slowly at first.
    void Fade(FadeData data, Callback<> onComplete = {});
    void SetAlpha(float alpha);

private:
    void Awake() override;

    std::shared_ptr<Material> material;
    Tween fade;
};

}  // namespace wf
