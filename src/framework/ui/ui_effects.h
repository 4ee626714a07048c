#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace wf {

class CanvasGroup;
class Graphic;
class Image;

/// Lets the images on and below its object twinkle one at a time, until the object is first deactivated.
class StarVisuals : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine Twinkle();
    void Shine(Image& star) const;

    float shineInterval = 1;
    float shineDuration = 1;
    Ease easeIn = Ease::Unset;
    Ease easeOut = Ease::Unset;

    std::vector<Handle<Image>> stars;
    int previousStar = 0;
};

class UIRotator : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    /// Degrees a second, counter-clockwise.
    float rotationSpeed = 0;
};

/// Turns a spinner, by default its own object, clockwise in twelfths.
class UILoaderRotator : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    Handle<SceneObject> spinner;
    float rotateTimeout = 0.1f;
    float rotateTime = 0;
};

/// Pulses a canvas group: a second along the curve and a second back.
class SimpleAlphaPingPong : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    Handle<CanvasGroup> thisGroup;
    Curve thisCurve = Curve::EaseInOut(0, 0.3f, 1, 0.5f);
};

/// Tints the active graphics on and below its object. Tints do not add up: white restores the colours they first had.
class CanvasMultiplyGroup : public Component {
public:
    void SetColor(const Color& multiplyColor);

private:
    struct ColorData {
        Handle<wf::Graphic> Graphic;
        Color OriginalColor;
    };

    std::vector<ColorData> originalChildColors;
};

}  // namespace wf
