#pragma once

#include <memory>
#include <string_view>

#include "engine/core/callback.h"
#include "gamedata/xml/serialize_helper.h"

namespace wf {

/// Receives a library that has just been read.
template <class T>
using OnLoaded = Callback<std::shared_ptr<T>>;

namespace detail {
bool ReadRecordResource(std::string_view path, void* record, const FieldType& type);
}

/// Reads the XML libraries that are built into the game.
namespace InternalXMLHelper {

/// Null for a missing resource, with a warning, and for a malformed one, with an error.
template <class T>
std::shared_ptr<T> LoadInternalData(std::string_view path) {
    auto record = std::make_shared<T>();
    return detail::ReadRecordResource(path, record.get(), FieldTypeOf<T>()) ? record : nullptr;
}

/// Calls one of the callbacks before it returns. With no failure callback, a failure is a success with null.
template <class T>
void Load(std::string_view path, const OnLoaded<T>& onLoadingSuccessful, const Callback<>& onLoadingFailed = {}) {
    auto record = LoadInternalData<T>(path);
    if (record || !onLoadingFailed) {
        onLoadingSuccessful(std::move(record));
    } else {
        onLoadingFailed();
    }
}

}  // namespace InternalXMLHelper

}  // namespace wf
