/*
 * Switches all heads-up buttons that are in the refs with one command, either their
 * interactability or their visibility. Each command passes its arguments on unchanged, and does
 * nothing if the refs are empty.
 */
#pragma once

#include "framework/core/command.h"
#include "framework/ui/general_button.h"

namespace wf {

class SetGeneralButtonsEnabledCommand : public CommandWith<bool> {
    Inject<Refs<IGeneralButtonUI>> generalButtonUIRefs{this, "generalButtonUIRefs"};

    void Execute(bool enabled) override {
        for (IGeneralButtonUI& button : *generalButtonUIRefs) button.SetEnabled(enabled);
    }
};

class SetGeneralButtonsVisibleCommand : public CommandWith<bool, bool> {
    Inject<Refs<IGeneralButtonUI>> generalButtonUIRefs{this, "generalButtonUIRefs"};

    void Execute(bool visible, bool instant) override {
        for (IGeneralButtonUI& button : *generalButtonUIRefs) button.SetVisible(visible, instant);
    }
};

}  // namespace wf
