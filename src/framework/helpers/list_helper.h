#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

/// A look-up that finds nothing gives `T{}`.
namespace wf::ListHelper {

/// False, and nothing is added, when an equal element is there.
template <class T>
bool AddDistinct(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (std::find(list.begin(), list.end(), element) != list.end()) return false;
    list.push_back(element);
    return true;
}

/// With `loop` the index wraps round in both directions.
template <class T>
T GetAtIndex(const std::vector<T>& list, int index, bool loop = false) {
    const int count = static_cast<int>(list.size());
    if (loop && count > 0) index = (index % count + count) % count;
    return index >= 0 && index < count ? list[index] : T{};
}

template <class T>
std::vector<T> GetAtIndices(const std::vector<T>& list, const std::vector<int>& indices) {
    std::vector<T> picked;
    for (const int index : indices) picked.push_back(GetAtIndex(list, index));
    return picked;
}

template <class T>
T GetLast(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

/// An element that is not in the list counts as standing before the first.
template <class T>
T GetNext(const std::vector<T>& list, const std::type_identity_t<T>& current, int offset = 1, bool loop = true) {
    const auto found = std::find(list.begin(), list.end(), current);
    const int index = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    return GetAtIndex(list, index + offset, loop);
}

template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace wf::ListHelper
