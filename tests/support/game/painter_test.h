#pragma once

#include <string>

#include "engine/render/picture.h"
#include "framework/core/context.h"
#include "support/game/game_test.h"

namespace wf {

struct GameStateModel;

/// The real game in front of the bakery's wall, with every tool at hand.
class PainterTest : public GameTest {
public:
    void SetUp() override;

    void StartPainting() { Play("include steps/start-painting.steps"); }
    /// Closes the mode and gives the wall's stored paint, as it is seen from the street.
    Picture StopPainting();
    /// Goes over the whole wall with the widest continuous brush.
    void CoverWall();

    GameStateModel& GameState();
    /// What the current state would inject.
    template <class T>
    T& Resolve(const BindingLabel& label = "") {
        return *dynamic_cast<Context&>(*Root().State()).Resolve<T>(label);
    }
};

/// Which pixels of a picture are paint, or a shape's own: those that are solid and not black.
class Silhouette {
public:
    explicit Silhouette(Picture picture);

    /// Round all of it, in pixels; without size when there is none.
    const Rect& Extent() const { return extent; }
    /// At a place given as fractions of the extent.
    Pixel ColorAt(Vec2 place) const;
    bool Covers(Vec2 place) const;
    /// The share of places at which the two agree, once their extents are laid over each other.
    float Likeness(const Silhouette& other) const;

private:
    Picture picture;
    Rect extent;
};

/// Of the picture at a resource path.
Silhouette SilhouetteOf(const std::string& path);
int CountPixels(const Picture& picture, const std::string& hex);

}  // namespace wf
