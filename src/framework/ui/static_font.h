#pragma once

#include "engine/scene/component.h"

namespace wf {

/// Marks a text that keeps its own font in every language.
class StaticFont : public Component {};

}  // namespace wf
