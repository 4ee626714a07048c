/*
 * Finds a question by key and gives its full or short text in the library's current language. The
 * library's getters call FindQuestion, then the question's own GetText or GetShortText, which both
 * search their list through TextIn. The two ways to fail differ: an unknown key ends in an empty
 * optional, a missing translation in a text that says so.
 */
#include "gamedata/libraries/question_library.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "framework/helpers/find.h"

namespace wf {
namespace {

// The notice is returned as ordinary text, so callers cannot tell it from a translation by its
// type. Only the node's presence counts: one with an empty value gives the empty text, not the
// notice.
std::string TextIn(const std::vector<LocalizedQuestionNode>& nodes, std::string_view language, std::string_view key) {
    const LocalizedQuestionNode* node = FindBy(nodes, &LocalizedQuestionNode::Language, language);
    return node ? node->Value : fmt::format("Question translation not found for key '{}'.", key);
}

}  // namespace

void LocalizedQuestionNode::Describe(Fields& f) {
    f("Language", Language);
    f("Value", Value);
}

void QuestionModel::Describe(Fields& f) {
    f("Key", Key);
    f("LocalizedQuestion", LocalizedQuestion);
    f("LocalizedShortQuestion", LocalizedShortQuestion);
}

void QuestionLibraryModel::Describe(Fields& f) {
    f("Questions", Questions);
}

std::string QuestionModel::GetText(std::string_view languageId) const {
    return TextIn(LocalizedQuestion, languageId, Key);
}

std::string QuestionModel::GetShortText(std::string_view languageId) const {
    return TextIn(LocalizedShortQuestion, languageId, Key);
}

const QuestionModel* QuestionLibraryModel::FindQuestion(std::string_view questionKey) const {
    const QuestionModel* question = FindBy(Questions, &QuestionModel::Key, questionKey);
    if (!question) Log::Error("Can't find question with key '{}'.", questionKey);
    return question;
}

std::optional<std::string> QuestionLibraryModel::GetQuestion(std::string_view questionKey) const {
    const QuestionModel* question = FindQuestion(questionKey);
    if (!question) return std::nullopt;
    return question->GetText(GetLanguage());
}

std::optional<std::string> QuestionLibraryModel::GetShortQuestion(std::string_view questionKey) const {
    const QuestionModel* question = FindQuestion(questionKey);
    if (!question) return std::nullopt;
    return question->GetShortText(GetLanguage());
}

}  // namespace wf
