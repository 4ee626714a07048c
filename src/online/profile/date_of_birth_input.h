#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wf {

class Dropdown;

/// Three dropdowns, each of which starts on an entry for "not chosen".
class DateOfBirthInput : public Component {
public:
    static constexpr int MIN_AGE = 10;
    static constexpr int MAX_AGE = 70;
    static constexpr const char* OPTIONAL_TEXT = "-";

    void Describe(Fields& f) override;

    /// All three are chosen. The day is not held against the length of the month.
    bool ValidDateSelected() const;
    /// Day and month have two digits.
    std::string Day() const;
    std::string Month() const;
    std::string Year() const;

private:
    void Awake() override;

    Handle<Dropdown> dayBirth;
    Handle<Dropdown> monthBirth;
    Handle<Dropdown> yearBirth;
};

}  // namespace wf
