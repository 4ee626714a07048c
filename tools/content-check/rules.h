#pragma once

#include <vector>

/// An authoring rule is a function in a file of this folder, named in `WF_CONTENT_RULE`. It runs on a freshly reset
/// engine, reads what it needs through `Resources`, and logs one error for each fault, naming the file.
namespace wf::ContentRules {

using Rule = void (*)();

std::vector<Rule>& Registered();

#define WF_CONTENT_RULE(Function) \
    [[maybe_unused]] static const auto kRule##Function = ::wf::ContentRules::Registered().emplace_back(Function)

}  // namespace wf::ContentRules
