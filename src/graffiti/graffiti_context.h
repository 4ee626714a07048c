#pragma once

#include "framework/core/context.h"

namespace wf {

/// Painting the walls of the current area. It ends with `GraffitiCanceledEvent`, or with a move through an entrance.
class GraffitiContext : public Context {
    void SetBindings() override;
    void BindEntry();
    void BindLeaving();
    void BindStrokes();
    void BindCameraMovement();
    void BindWorld();

    // In graffiti_tool_routes.cpp.
    void BindToolPanel();
    void BindPalette();
    void BindShapes();
    void BindPlacing();
};

}  // namespace wf
