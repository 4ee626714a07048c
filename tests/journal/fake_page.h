#pragma once

#include <string>

#include "framework/core/ref.h"
#include "framework/core/view.h"
#include "journal/pages/page.h"
#include "world/areas/area.h"

namespace wf {

/// A page lying in some area, as far as the city's liveliness needs one: it registers, and names its page and area.
class FakePageView : public View, public IPage {
public:
    void Initialize() override { Join(pageRefs, this); }

    Ptr<IArea> ParentArea() const override { return area.Get(); }
    const std::string& PageKey() const override { return pageKey; }
    void Hide() override {}
    void Pickup() override {}
    void Collect() override {}
    void Return() override {}
    void HidePickupEffectUIButtons() override {}

    std::string pageKey;
    Handle<IArea> area;

private:
    Inject<Refs<IPage>> pageRefs{this, "pageRefs"};
};

}  // namespace wf
