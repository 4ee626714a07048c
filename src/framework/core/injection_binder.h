#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/type_id.h"
#include "framework/core/forward.h"

namespace wf::inline Corvane::Internal {

struct Binding {
    std::weak_ptr<void> Instance;
    /// Empty only for a context's binding of itself.
    std::shared_ptr<void> Ownership;
    /// Set when the instance is a signal.
    AbstractSignal* AsSignal = nullptr;
};

/// Bindings by type and label; a plain binding has the empty label.
struct BindingTable {
    std::map<std::pair<const void*, std::string>, Binding> Entries;
    /// Differs for every merged table that was ever built.
    uint64_t Version = 0;

    const Binding* Find(TypeId type, const std::string& label = {}) const;
};

/// One context's own bindings, and its cached view of them over those of its ancestors.
class InjectionBinder {
public:
    /// Replaces an earlier binding of that type and label in this context.
    void Bind(TypeId type, std::string label, Binding binding);

    /// A binding that an ancestor makes later is not seen until this binder is moved. A binder that has lost
    /// its parent keeps the table it last had.
    const BindingTable& GetCulumativeInjectionBindings();
    void SetParent(InjectionBinder* binder);
    void MarkDirty() { isDirty = true; }

private:
    InjectionBinder* parent = nullptr;
    BindingTable injectionBindings;
    BindingTable cumulativeInjectionBindings;
    bool isDirty = true;
};

}  // namespace wf::inline Corvane::Internal
