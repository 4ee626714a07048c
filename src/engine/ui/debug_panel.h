#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace wf {

/// A property of a debug option container. Without a setter it is read-only.
template <class T>
struct DebugProperty {
    std::function<T()> Get;
    std::function<void(T)> Set{};
};

/// An enumeration, shown by the names of its members in their order.
struct DebugChoice {
    std::vector<std::string> Names;
    std::function<int()> Get;
    std::function<void(int)> Set{};
};

/// What the panel may offer for a number.
struct DebugNumberLimits {
    std::optional<double> Min{}, Max{};
    std::optional<double> Increment{};
};

/// A property or an action without parameters, as a debug panel lists it.
struct DebugOption {
    using Kind = std::variant<std::function<void()>, DebugProperty<bool>, DebugProperty<int>, DebugProperty<float>,
                              DebugProperty<std::string>, DebugChoice>;

    std::string Name;
    Kind Value;
    /// Shown as it is; empty is the panel's default group.
    std::string Group{};
    /// Lower comes first within a group; equals keep their order.
    int SortPriority = 0;
    /// Shown in place of the name.
    std::string DisplayName{};
    DebugNumberLimits Limits{};
};

/// Something whose options a debug panel lists. The panel reads the properties each time it shows them.
class DebugOptionContainer {
public:
    virtual ~DebugOptionContainer() = default;

    virtual std::vector<DebugOption> Options() = 0;

    /// With the option's name. The panel drops what it holds of that option, such as half-typed text.
    Event<std::string> PropertyChanged;
};

/// A full-screen panel of options for testers, drawn over everything. While it is shown it takes every touch that
/// lands and every key, and the back key hides it. It does nothing until it is initialised.
namespace DebugPanel {

/// `fontPath` names a font resource file without extension; the panel's own small font serves when it is missing.
void Initialize(std::string_view fontPath = "");
bool IsInitialized();

/// With the entry check, the panel first asks whether to open, so that a stray gesture does not cover the game.
void Show(bool requireEntryCheck);
void Hide();
bool IsVisible();

/// The container must outlive the panel, or be removed first.
void AddOptionContainer(DebugOptionContainer& container);
void RemoveOptionContainer(DebugOptionContainer& container);

// For the frame.

/// Right after the frame's input is known: takes it while the panel is shown, and runs what it asks for.
void Update();
/// After everything else is drawn.
void Draw();

}  // namespace DebugPanel
}  // namespace wf
