#pragma once

#include <string>
#include <string_view>

/// The key-value store, kept in the data folder. A change is on disk when its call returns; if that fails it is logged
/// and the value lasts for this run. A key holds a number or a text, and reading it as the other kind gives the
/// fallback.
namespace wf::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

}  // namespace wf::Preferences
