#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "framework/core/forward.h"

namespace wf::inline Corvane {

namespace Internal {
/// Shares in the memory of the component behind `owner`.
std::shared_ptr<void> ShareComponent(const Owner* owner);
/// True for a view whose `Destroy` was called, and for anything that the engine has destroyed.
bool IsDestroyed(const Owner* owner);
}  // namespace Internal

/// Holds one model or one view, so that it can be replaced without injecting anyone again.
template <class T>
class Ref {
public:
    void Set(std::shared_ptr<T> model) {
        instance = std::move(model);
        view = nullptr;
    }
    void Set(std::nullptr_t) { Set(std::shared_ptr<T>()); }
    void Set(T* component) {
        view = OwnerOf(component);
        instance = view ? std::shared_ptr<T>(Internal::ShareComponent(view), component) : nullptr;
    }

    /// What was set last. A view can still be asked for its own data after it was destroyed.
    Ptr<T> Get() const { return instance.get(); }
    /// As `Get`, but null for a destroyed view.
    Ptr<T> Live() const { return view && Internal::IsDestroyed(view) ? nullptr : instance.get(); }
    const std::shared_ptr<T>& Shared() const { return instance; }

private:
    std::shared_ptr<T> instance;
    const Owner* view = nullptr;
};

/// Holds views in the order in which they were added. One that the engine has destroyed is no longer there.
template <class T>
class Refs {
public:
    /// Walks a copy, so the holder may change meanwhile: `for (IWall& wall : *walls)`.
    class Iterator {
    public:
        explicit Iterator(std::vector<Handle<T>> items) : items(std::move(items)) {}

        T& operator*() const { return *items[index]; }
        void operator++() { ++index; }
        bool operator!=(std::default_sentinel_t) {
            while (index < items.size() && !items[index]) ++index;
            return index < items.size();
        }

    private:
        std::vector<Handle<T>> items;
        size_t index = 0;
    };

    Iterator begin() const { return Iterator(instances); }
    std::default_sentinel_t end() const { return {}; }

    /// Does not look for duplicates.
    void Add(T* instance) { Living().emplace_back(instance); }
    /// Takes out the first occurrence.
    void Remove(const T* instance) {
        const auto found = std::ranges::find(Living(), instance, &Handle<T>::Get);
        if (found != instances.end()) instances.erase(found);
    }
    void Clear() { instances.clear(); }

    int Count() const { return static_cast<int>(Living().size()); }
    T& operator[](int index) const { return *Living().at(index); }
    bool Contains(const T* instance) const {
        return Find([&](const T& each) { return &each == instance; });
    }

    /// The first that `match(T&)` accepts, or null.
    template <class Predicate>
    Ptr<T> Find(Predicate match) const {
        for (T& each : *this) {
            if (match(each)) return &each;
        }
        return nullptr;
    }

private:
    std::vector<Handle<T>>& Living() const {
        std::erase_if(instances, [](const Handle<T>& each) { return !each; });
        return instances;
    }

    mutable std::vector<Handle<T>> instances;
};

}  // namespace wf::inline Corvane
