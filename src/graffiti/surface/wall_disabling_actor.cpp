#include "graffiti/surface/wall_view.h"
#include "world/actors/actor_view.h"

namespace wf {
namespace {

/// Keeps a wall as it is: it still shows its paint, but takes no more.
class WallDisablingActorView : public ActorView {
    void FindActor() override { targetWallView = FindActorObject<WallView>(); }

    void ProcessStartup() override {
        if (HasActed()) Act();
    }

    void Act() override {
        if (targetWallView) targetWallView->SetPaintable(false);
    }

    Handle<WallView> targetWallView;
};

}  // namespace

WF_COMPONENT(WallDisablingActorView);

}  // namespace wf
