#pragma once

#include "engine/core/math.h"

/// The surface that the game is drawn on, in pixels from the bottom left. 720 × 1280 until the host says otherwise.
namespace wf::Screen {

int Width();
int Height();
Vec2 Size();

/// Pixels per inch: the one that the host was told, else the display's, else a guess as if the screen were a phone's,
/// whatever the window's size. Never 0.
float Dpi();
/// What the display says; 0 where it says nothing.
void SetReportedDpi(float dpi);
/// Wins over what the display says; 0 gives the display its say again.
void OverrideDpi(float dpi);

/// Sizes below one pixel count as one.
void SetSize(int width, int height);

}  // namespace wf::Screen
