#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

// Fades and drifting clouds, which run by themselves. Only content names them.
namespace wf {
namespace {

/// After a delay, fades a material, and so everything that uses it, as a black silhouette.
class SilhouetteFade : public Component {
public:
    void Describe(Fields& f) override {
        f("myMaterial", myMaterial);
        f("startDelay", startDelay);
    }

protected:
    void Fade(float from, float to) {
        SetAlpha(from);
        Tween::Float(this, from, to, kSeconds, {this, &SilhouetteFade::SetAlpha})
            .SetDelay(startDelay)
            .SetEase(Ease::Linear);
    }

private:
    static constexpr float kSeconds = 2;

    void SetAlpha(float alpha) { myMaterial->SetColor(Color::Black.WithAlpha(alpha)); }

    Asset<Material> myMaterial;
    float startDelay = 1;
};

class MaterialFadeIn : public SilhouetteFade {
    void Start() override { Fade(0, 1); }
};

class MaterialFadeOut : public SilhouetteFade {
    void Start() override { Fade(1, 0); }
};

/// Fades a group that covers the screen when a clip's event asks for it.
class ScreenFade : public Component {
public:
    void Describe(Fields& f) override {
        f("fadeDuration", fadeDuration);
        f("fadingCanvasGroup", fadingCanvasGroup);
    }

    bool InvokeOperation(std::string_view name) override {
        if (name != operation) return false;
        fadingCanvasGroup->SetAlpha(1 - targetAlpha);
        Tween::KillAll(fadingCanvasGroup.Get());
        Tween::Alpha(fadingCanvasGroup, targetAlpha, fadeDuration).SetEase(Ease::Linear);
        return true;
    }

protected:
    ScreenFade(std::string_view operation, float targetAlpha, float fadeDuration)
        : operation(operation), targetAlpha(targetAlpha), fadeDuration(fadeDuration) {}

    Handle<CanvasGroup> fadingCanvasGroup;

private:
    std::string_view operation;
    float targetAlpha;
    float fadeDuration;
};

class FadeFromBlack : public ScreenFade {
public:
    FadeFromBlack() : ScreenFade("OnFadeFromBlack", 0, 1) {}

private:
    void Awake() override { fadingCanvasGroup->SetAlpha(1); }
};

class FadeToBlack : public ScreenFade {
public:
    FadeToBlack() : ScreenFade("OnFadeToBlack", 1, 3) {}
};

/// Scrolls the picture of the renderer on its object. Speeds are picture widths a second.
class CloudsTiling : public Component {
public:
    void Describe(Fields& f) override {
        f("speedX", speed.x);
        f("speedY", speed.y);
    }

private:
    void Start() override { material = GetComponent<Renderer>()->OwnMaterial(); }

    void Update() override {
        offset = glm::fract(offset + speed * Time::DeltaTime());
        material->SetTextureOffset(Material::kMainTexture, offset);
    }

    Vec2 speed{0.001f, 0};
    Vec2 offset{0};
    std::shared_ptr<Material> material;
};

}  // namespace

WF_COMPONENT(MaterialFadeIn);
WF_COMPONENT(MaterialFadeOut);
WF_COMPONENT(FadeFromBlack);
WF_COMPONENT(FadeToBlack);
WF_COMPONENT(CloudsTiling);

}  // namespace wf
