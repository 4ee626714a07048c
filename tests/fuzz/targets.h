#pragma once

#include <string_view>

/// Each target feeds arbitrary bytes to one kind of reader, and aborts when a promise of that reader is broken.
namespace wf::Fuzz {

void Save(std::string_view input);
void Library(std::string_view input);
void Sheet(std::string_view input);
void Pack(std::string_view input);
void Wall(std::string_view input);

}  // namespace wf::Fuzz
