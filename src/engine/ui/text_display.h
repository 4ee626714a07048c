#pragma once

#include <string>

namespace wf {

/// A graphic that shows words, as widgets and screen queries see it.
class ITextDisplay {
public:
    /// What the player reads: no mark-up.
    virtual std::string DisplayedText() const = 0;
    virtual void SetDisplayedText(const std::string& text) = 0;

protected:
    ~ITextDisplay() = default;
};

}  // namespace wf
