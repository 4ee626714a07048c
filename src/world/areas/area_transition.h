#pragma once

#include "engine/scene/component.h"

namespace wf {

class CurvePath;
class IArea;

/// Joins two areas. The camera's path, from the start area to the end area, is the `CurvePath` on the same object.
class AreaTransition : public Component {
public:
    Ptr<IArea> StartArea() const { return startArea.Get(); }
    Ptr<IArea> EndArea() const { return endArea.Get(); }
    /// Where on each area's path the transition attaches.
    float ProgressInStartArea() const { return progressInStartArea; }
    float ProgressInEndArea() const { return progressInEndArea; }
    /// The heads-up buttons are hidden on the way.
    bool IsCinematic() const { return isCinematic; }
    Ptr<IArea> GetOtherArea(const IArea* area) const { return area == startArea ? EndArea() : StartArea(); }

    /// The one-shot path while there is one.
    Ptr<CurvePath> GetCurvePath() const;
    void SetOneShotCurvePath(CurvePath* path);

    void Describe(Fields& f) override;

private:
    Handle<IArea> startArea;
    float progressInStartArea = 1;
    Handle<IArea> endArea;
    float progressInEndArea = 0;
    bool isCinematic = false;
    Handle<CurvePath> oneShotCurvePath;
};

}  // namespace wf
