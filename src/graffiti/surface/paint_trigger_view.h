#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "framework/core/view.h"

namespace wf {

class IPaintTriggerSurface;
class TriggerPaintEvent;

/// Points that require the same colour form a group, and two groups never pass in one colour. Beyond that, a point
/// must show its required colour (`ThisColor`), or whichever colour the first of its group shows (`AnyColor`), or a
/// colour that no point of another group shows (`DistinctColor`).
WF_ENUM(PixelMode, ThisColor, AnyColor, DistinctColor);

/// A place on a wall where a paint trigger looks at the paint.
class PaintTriggerPixel : public Component {
public:
    void Describe(Fields& f) override;

    void UpdateColor(IPaintTriggerSurface& surface);
    Color CurrentColor() const { return currentColor; }
    Color RequiredColor() const { return requiredColor; }
    PixelMode Mode() const { return pixelMode; }

private:
    Color currentColor = Color::Clear;
    Color requiredColor;
    PixelMode pixelMode = PixelMode::ThisColor;
    std::optional<Vec2> pixelPosition;
};

/// A colour puzzle on a wall. It sends its key after every stroke that leaves it solved.
class PaintTriggerView : public View {
public:
    void Describe(Fields& f) override;

    void Process(IPaintTriggerSurface& surface);
    /// By the colours that were last read.
    bool IsCorrect() const;

private:
    void Awake() override;
    bool IsShownByAnotherGroup(const PaintTriggerPixel& pixel) const;

    Inject<TriggerPaintEvent> triggerPaintEvent{this, "triggerPaintEvent"};

    std::string key;
    std::string wallViewId;
    std::string paintTriggerContainerId;
    std::vector<Handle<PaintTriggerPixel>> paintTriggerPixels;
};

}  // namespace wf
