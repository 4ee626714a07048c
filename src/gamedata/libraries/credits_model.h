#pragma once

#include <string>
#include <vector>

namespace wf {

class Fields;

struct CreditsEntry {
    std::string Type;  ///< The roll knows "Company", "Person" and "Logo".
    std::string Content;

    void Describe(Fields& f);
};

struct CreditsModel {
    std::vector<CreditsEntry> Entries;

    void Describe(Fields& f);
};

}  // namespace wf
