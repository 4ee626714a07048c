#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wf {

struct DialogLog;

/// The pigeon's dialogs in the wisdom library.
namespace WisdomDialogKeys {

inline constexpr std::string_view FIRST_TIME = "pigeon-first-time";
inline constexpr std::string_view QUESTION = "pigeon-question";
inline constexpr std::string_view ANSWER_NO = "pigeon-answer-no";
inline constexpr std::string_view COME_BACK_LATER = "pigeon-come-back-later";
inline constexpr std::string_view BEFORE_EXERCISE = "pigeon-before-exercise";
inline constexpr std::string_view AFTER_EXERCISE = "pigeon-after-exercise";
/// The highest number of a talk before or after an exercise.
inline constexpr int HIGHEST_NUMBER = 3;

/// The prefix, a dash and the number of distinct finished talks with that prefix, at most the highest number.
std::string Numbered(std::string_view prefix, const std::vector<DialogLog>& logs);

}  // namespace WisdomDialogKeys

}  // namespace wf
