#pragma once

#include "engine/render/picture.h"

/// What the frame loop and the window call.
namespace wf::Graphics {

/// Whether a graphics context is current. Without one, all drawing does nothing.
bool IsAvailable();

/// Whether the processor does the drawing, where every shaded pixel counts. Needs a context.
bool IsSoftwareDevice();

/// The visibility step of a frame: sends the became-visible and became-invisible notices. Needs no context.
void UpdateVisibility();

/// Draws the enabled cameras that have a target texture. Game logic reads those textures, so this runs even in
/// frames that are not shown.
void DrawTargetCameras();

/// Replaces the screen's content by what the other enabled cameras see, lowest depth first.
void DrawScreenCameras();

/// Waits until the device has done all the drawing that it was given; for measuring.
void Finish();

/// What has been drawn since the screen was last presented, upright and opaque.
Picture ReadScreen();

/// Frees everything on the device. To be called before the context is destroyed.
void ReleaseContext();

}  // namespace wf::Graphics
