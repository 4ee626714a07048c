#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/localization/language_status.h"

namespace wf {

class Fields;

struct LocalizedQuestionNode {
    std::string Language;
    std::string Value;

    void Describe(Fields& f);
};

struct QuestionModel {
    std::string Key;
    std::vector<LocalizedQuestionNode> LocalizedQuestion;
    std::vector<LocalizedQuestionNode> LocalizedShortQuestion;

    /// For a missing language the text says so; there is no fallback.
    std::string GetText(std::string_view languageId) const;
    std::string GetShortText(std::string_view languageId) const;

    void Describe(Fields& f);
};

/// A key that no question has logs an error and gives none.
struct QuestionLibraryModel : LocalizedLibraryModel {
    std::vector<QuestionModel> Questions;

    std::optional<std::string> GetQuestion(std::string_view questionKey) const;
    std::optional<std::string> GetShortQuestion(std::string_view questionKey) const;

    void Describe(Fields& f);

private:
    const QuestionModel* FindQuestion(std::string_view questionKey) const;
};

}  // namespace wf
