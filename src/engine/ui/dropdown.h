#pragma once

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_display.h"

namespace wf {

class RectTransform;

/// One choice from a list that opens over the rest of its screen canvas.
class Dropdown : public Selectable {
public:
    /// With the new index, whenever it moves.
    Event<int> ValueChanged;

    void Describe(Fields& f) override;

    const std::vector<std::string>& Options() const { return options; }
    /// Closes the list and keeps the index, as far as it still exists, without a notice.
    void SetOptions(std::vector<std::string> value);

    /// The chosen index; 0 when there are no options.
    int Value() const { return index; }
    /// Clamps to the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// Moves the choice by so many options; an open list follows it.
    void Step(int by);

    bool IsOpen() const { return popup.Get() != nullptr; }
    void Open();
    void Close();
    /// For the back key. False when no list was open.
    static bool CloseOpenList();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// Returns the row of the chosen option.
    RectTransform& AddRows(SceneObject& list);
    void PlaceList(RectTransform& list, float contentHeight) const;

    std::vector<std::string> options;
    int index = 0;
    Handle<ITextDisplay> caption;
    /// It holds a scroll view and has the greatest height; the first toggle in it is copied for each option.
    Asset<Template> listTemplate{"UI/DropdownList"};
    Handle<SceneObject> popup;
};

}  // namespace wf
