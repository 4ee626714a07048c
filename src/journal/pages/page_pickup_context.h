#pragma once

#include "framework/core/context.h"

namespace wf {

/// While a page's card is shown in front of the camera. It makes nothing of its own: the card belongs to the page.
class PagePickupContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
