#pragma once

/// The drawing steps of a frame, which the frame loop takes in this order, and the end of a context, which the window
/// brings about. Nothing else may call them: a step taken twice or out of turn sends notices twice or draws stale
/// targets.
namespace wf::Graphics {

/// The visibility step of a frame: sends the became-visible and became-invisible notices. Needs no context.
void UpdateVisibility();

/// Draws the enabled cameras that have a target texture. Game logic reads those textures, so this runs even in
/// frames that are not shown.
void DrawTargetCameras();

/// Replaces the screen's content by what the other enabled cameras see, lowest depth first. When the interface will
/// draw opaquely over every pixel, `isCovered` leaves them out and the screen as it is: nothing they drew would show.
void DrawScreenCameras(bool isCovered = false);

/// Frees everything on the device. To be called before the context is destroyed.
void ReleaseContext();

}  // namespace wf::Graphics
