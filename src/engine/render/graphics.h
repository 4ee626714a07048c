#pragma once

#include "engine/render/picture.h"

/// What a program may ask of the graphics context. The frame loop's own steps are in frame_drawing.h.
namespace wf::Graphics {

/// Whether a graphics context is current. Without one, all drawing does nothing.
bool IsAvailable();

/// Whether the processor does the drawing, where every shaded pixel counts. Needs a context.
bool IsSoftwareDevice();

/// Waits until the device has done all the drawing that it was given; for measuring.
void Finish();

/// What has been drawn since the screen was last presented, upright and opaque.
Picture ReadScreen();

}  // namespace wf::Graphics
