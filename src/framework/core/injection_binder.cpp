/*
 * Keeps a context's own bindings and a merged copy of them over its ancestors' tables. The merged
 * copy is rebuilt on demand when the binder is dirty, asking the parent recursively, and each
 * change gives it a new version by which Injector recognises outdated fields.
 */
#include "framework/core/injection_binder.h"

#include <utility>

#include "engine/core/global.h"

namespace wf::inline Corvane::Internal {
namespace {

// One counter serves all binders, so tables of different contexts never share a version.
struct TableVersions {
    uint64_t last = 0;
};

}  // namespace

const Binding* BindingTable::Find(TypeId type, const std::string& label) const {
    const auto found = Entries.find({type.Key(), label});
    return found == Entries.end() ? nullptr : &found->second;
}

void InjectionBinder::Bind(TypeId type, std::string label, Binding binding) {
    const std::pair key(type.Key(), std::move(label));
    injectionBindings.Entries[key] = binding;
    // An own binding hides any other, so the merged table can follow without being rebuilt.
    cumulativeInjectionBindings.Entries[key] = std::move(binding);
    cumulativeInjectionBindings.Version = ++Global<TableVersions>().last;
}

const BindingTable& InjectionBinder::GetCulumativeInjectionBindings() {
    if (std::exchange(isDirty, false)) {
        BindingTable merged = parent ? parent->GetCulumativeInjectionBindings() : BindingTable();
        // Own entries are written last, so they override an ancestor's entry of the same type and
        // label.
        for (const auto& [key, binding] : injectionBindings.Entries) merged.Entries[key] = binding;
        merged.Version = ++Global<TableVersions>().last;
        cumulativeInjectionBindings = std::move(merged);
    }
    return cumulativeInjectionBindings;
}

void InjectionBinder::SetParent(InjectionBinder* binder) {
    // Any pending merge must happen while the parent is still set; clearing the dirty flag below
    // then keeps the ancestors' entries from being lost in a rebuild.
    if (!binder) GetCulumativeInjectionBindings();
    parent = binder;
    isDirty = binder != nullptr;
}

}  // namespace wf::inline Corvane::Internal
