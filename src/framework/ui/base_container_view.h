#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace wf {

/// The view of one data item in a `BaseContainerView`.
template <class T>
class BaseContainerItem : public Component {
public:
    const T& Data() const { return data; }

    /// Once, before the first `UpdateView`.
    virtual void Initialize(const T& value) { data = value; }
    virtual void UpdateView(const T& value) { data = value; }
    /// The container is about to destroy the item.
    virtual void Destroy() {}

private:
    T data{};
};

/// Keeps one item view U, copied from a hidden template, for each data item T. Items are told apart by `==`. Without a
/// template, which is logged when the container wakes, no item views are made.
template <class U, class T>
class BaseContainerView : public Component {
public:
    void Describe(Fields& f) override { f("containerItemTemplate", containerItemTemplate); }

    /// In the order of the data last given. On screen a reused view keeps its place and new ones come last.
    const std::vector<Handle<U>>& ItemViews() const { return itemViews; }

    virtual void UpdateContainer(const std::vector<T>& data) {
        std::vector<Handle<U>> oldViews = std::exchange(itemViews, {});
        for (const T& item : data) {
            const Handle<U> reused = Find(oldViews, item);
            if (!reused) {
                if (containerItemTemplate) AddItemView(item);
                continue;
            }
            reused->UpdateView(item);
            std::erase(oldViews, reused.Get());
            itemViews.push_back(reused);
        }
        DestroyEach(oldViews);
    }

    /// Updates the view that shows `data`, if there is one already. Null without a template.
    Ptr<U> CreateItemView(const T& data) {
        const Handle<U> existing = Find(itemViews, data);
        if (existing) existing->UpdateView(data);
        if (existing || !containerItemTemplate) return existing.Get();
        return &AddItemView(data);
    }

    /// Null, with an error, when no view shows `data`.
    Ptr<U> GetItemView(const T& data) const {
        const Handle<U> view = Find(itemViews, data);
        if (!view) Log::Error("Could not find view with data {}", TextOf(data));
        return view.Get();
    }

    void DestroyData(const T& data) {
        if (const Handle<U> view = Find(itemViews, data)) return DestroyItemView(*view);
        Log::Error("Can't delete because it is not in the list");
    }

    void DestroyItemView(U& itemView) {
        OnItemViewDestroyed(itemView);
        itemView.Destroy();
        std::erase(itemViews, &itemView);
        itemView.Object().Destroy();
    }

    void DestroyItemViews() { DestroyEach(itemViews); }

protected:
    void Awake() override {
        if (containerItemTemplate) return containerItemTemplate->Object().SetActive(false);
        Log::Error("Container item template is null at {}", Object().Name());
    }

    /// A subclass may choose another template by the data.
    virtual U& InstantiateTemplate(const T&) {
        return *containerItemTemplate->Object().Copy().template GetComponent<U>();
    }
    virtual void OnItemViewAdded(U&) {}
    virtual void OnItemViewDestroyed(U&) {}

    Ptr<U> GetElementAt(size_t index) const { return index < itemViews.size() ? itemViews[index].Get() : nullptr; }

private:
    static Handle<U> Find(const std::vector<Handle<U>>& views, const T& data) {
        const auto found = std::ranges::find_if(views, [&](U* view) { return view && view->Data() == data; });
        return found != views.end() ? *found : nullptr;
    }

    static std::string TextOf(const T& data) {
        if constexpr (fmt::is_formattable<T>::value) return fmt::format("{}", data);
        return TypeId::Of<T>().Name();
    }

    U& AddItemView(const T& data) {
        U& view = InstantiateTemplate(data);
        view.Object().SetParent(containerItemTemplate->Object().Parent());
        view.Object().SetActive(true);
        view.Initialize(data);
        view.UpdateView(data);
        itemViews.emplace_back(&view);
        OnItemViewAdded(view);
        return view;
    }

    void DestroyEach(std::vector<Handle<U>> views) {
        for (U* view : views) {
            if (view) DestroyItemView(*view);
        }
    }

    Handle<U> containerItemTemplate;
    std::vector<Handle<U>> itemViews;
};

}  // namespace wf
