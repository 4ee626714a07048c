/*
 * Defines three enums; the phase and art item types start at 1, so zero is none of their values.
 */
#pragma once

#include "engine/core/enum.h"

namespace wf {

WF_ENUM(ConditionBlockType, Any, Downtown, Park, Central, Commercial, Hall);
WF_ENUM(ConditionPhaseType, Any = 1, Normal, Disruption, Disillusionment, Discovery);
WF_ENUM(ConditionArtItemType, Any = 1, Sticker, Stencil, Color);

}  // namespace wf
