#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/component.h"

namespace wf {

class Sprite;
class Template;

/// Gives the `Image` of its object one of the sprites, at random.
class RandomSprite : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Awake() override;

    std::vector<Asset<Sprite>> sprites;
};

/// Switches off the renderers of its object and of the active objects below it.
class DisableChildRenderersOnAwake : public Component {
    void Awake() override;
};

/// Deactivates its object once everything on it has had the chance to wake.
class DeactivateOnStart : public Component {
    void Start() override { Object().SetActive(false); }
};

/// Has templates read with its scene and kept in memory, so that their first use does not wait for the disk.
class RequiredAssets : public Component {
public:
    void Describe(Fields& f) override;

private:
    std::vector<Asset<Template>> references;
};

}  // namespace wf
