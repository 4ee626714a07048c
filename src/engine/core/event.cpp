/*
 * Keeps an event's listeners in a shared list that is copied before a change if someone else still
 * holds it. `Invoke` holds the list while it runs, so listeners may add, remove or even destroy
 * the event without disturbing the walk.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace wf::detail {
namespace {

size_t liveEntries = 0;

}  // namespace

struct ListenerList::Entry {
    // Declared first and so released last, after the function and its captures.
    std::shared_ptr<void> keepAlive;
    Lifeline owner;
    Method method;
    std::function<void(const void*)> function;

    ~Entry() { --liveEntries; }
};

void ListenerList::Add(const Owner* owner, Method method, std::function<void(const void*)> function) {
    if (!owner) return;
    EditableEntries().push_back(
        std::make_shared<Entry>(owner->KeepAlive(), owner->GetLifeline(), method, std::move(function)));
    ++liveEntries;
}

void ListenerList::Remove(const Owner* owner, Method method) {
    Entries& list = EditableEntries();
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](const auto& entry) {
        return entry->owner.Get() == owner && entry->method == method;
    });
    if (last == list.rend()) return;
    // The entry may be all that keeps this list alive, so it goes last.
    const auto removed = *last;
    list.erase(std::next(last).base());
}

void ListenerList::RemoveAll(const Owner* owner) {
    // Holding the old list forces the erase onto a copy, so the removed entries are not destroyed
    // until the erase is done.
    const auto before = entries;
    std::erase_if(EditableEntries(), [&](const auto& entry) { return entry->owner.Get() == owner; });
}

size_t ListenerList::Count() const {
    return entries ? std::ranges::count_if(*entries, [](const auto& entry) { return entry->owner.Get(); }) : 0;
}

size_t ListenerList::LiveCount() {
    return liveEntries;
}

void ListenerList::Invoke(const void* arguments) const {
    const auto snapshot = entries;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
        // Checked right before the call, since an earlier listener may have ended this owner. A
        // listener removed during the walk is still called if its owner lives.
        if (entry->owner.Get()) entry->function(arguments);
    }
}

ListenerList::Entries& ListenerList::EditableEntries() {
    if (!entries) {
        entries = std::make_shared<Entries>();
    } else if (entries.use_count() > 1) {
        entries = std::make_shared<Entries>(*entries);
    }
    // Entries of ended owners are dropped here, at the next change to the list, and not when the
    // owner goes.
    std::erase_if(*entries, [](const auto& entry) { return !entry->owner.Get(); });
    return *entries;
}

}  // namespace wf::detail
