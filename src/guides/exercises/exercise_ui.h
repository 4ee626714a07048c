#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/ui/ui_view.h"

namespace wf {

/// The screen of one exercise, from the words before it to the words after it. It closes itself at the end.
class IExerciseUI : public virtual IUIView {
public:
    /// How often this type was completed before; from the second time on the help is offered.
    virtual void SetCompletedCount(int count) = 0;
    /// Each list holds at least one page.
    virtual void SetCopy(std::string title, std::vector<std::string> help, std::vector<std::string> before,
                         std::vector<std::string> during, std::vector<std::string> after) = 0;
    /// Shows the first page of the words before the exercise.
    virtual void InitializeExercise() = 0;

protected:
    ~IExerciseUI() = default;
};

/// The wash of colour behind the exercise, over the city. It starts clear.
class IExerciseBackgroundUI : public virtual IUIView {
public:
    /// Fades to `alpha` over three seconds, then calls back.
    virtual void SetAlpha(float alpha, Callback<> onDone) = 0;

protected:
    ~IExerciseBackgroundUI() = default;
};

}  // namespace wf
