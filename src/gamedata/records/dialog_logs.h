#pragma once

#include <string>

namespace wf {

class Fields;

struct DialogLog {
    std::string DialogKey;
    int DialogCompletedCount = 0;

    void Describe(Fields& f);
};

struct GuardianLog {
    std::string Id;  ///< The guardian's object id.
    int DialogCompletedCount = 0;

    void Describe(Fields& f);
};

}  // namespace wf
