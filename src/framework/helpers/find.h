#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

namespace wf {

/// The first record of a list whose `member` equals `key`, or null.
template <class List, class Member, class Key>
auto* FindBy(List& records, Member member, const Key& key) {
    const auto found = std::ranges::find_if(records, [&](auto& record) { return std::invoke(member, record) == key; });
    return found == std::ranges::end(records) ? nullptr : &*found;
}

/// As `FindBy`; when there is no such record, one with that key is appended.
template <class List, class Member, class Key>
auto& FindOrAddBy(List& records, Member member, const Key& key) {
    if (auto* found = FindBy(records, member, key)) return *found;
    records.emplace_back().*member = key;
    return records.back();
}

}  // namespace wf
