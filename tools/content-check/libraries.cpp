/*
 * Applies the authoring rules to the game's data libraries: texts, dialogs, pages, messages,
 * questions, credits and saves. A rule wraps each library it reads in a Checked, which loads it on
 * construction and logs every broken requirement under the library's path. Nothing is returned or
 * thrown for a broken requirement, so a rule carries on and one run can show many faults. The
 * rules share no loaded data; each loads its own copy, and their order does not matter. Some also
 * build scenes asleep or read template files, to compare the keys in a library with what the world
 * contains.
 */
#include <regex>
#include <set>

#include "content-check/rules.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/utf8.h"
#include "engine/core/xml.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/helpers/find.h"
#include "framework/helpers/object_id.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/libraries/credits_model.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/message_library.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/libraries/quest_meta_library.h"
#include "gamedata/libraries/question_library.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_service.h"
#include "gamedata/records/mood_models.h"
#include "gamedata/save/game_state_model.h"
#include "guides/exercises/exercise_guides.h"

namespace wf {
namespace {

/// A library under check. One that does not load is reported and checked as if it were empty.
template <class Library>
struct Checked : Library {
    std::string path;

    // In the body, `path` is the parameter and hides the member of the same name. The member has
    // to be set in the initialiser list, because Require already prints it when the load fails.
    // After a failure the base keeps its default state, so loops over its entries need no null
    // check.
    explicit Checked(std::string_view path) : path(path) {
        const auto library = InternalXMLHelper::LoadInternalData<Library>(path);
        Require(library != nullptr, "the library", "does not load");
        if (library) Library::operator=(*library);
    }

    // Only logs and never stops the caller, so code that goes on to dereference what it has just
    // required needs a test of its own.
    void Require(bool holds, std::string_view entry, std::string_view fault) const {
        if (!holds) Log::Error("{}: {} {}", path, entry, fault);
    }

    void RequireEnglish(const LocalizedText& text, std::string_view entry) const {
        Require(!text.GetTranslation(Languages::FALLBACK_LANGUAGE).empty(), entry, "has no English text");
    }
};

// A set, so order and repeats do not count: "{a} and {b}, {a}" gives the two entries "{a}" and
// "{b}", and a translation may move or repeat them freely. Braces with nothing or a space between
// them do not match.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\w+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

void TextsAreComplete() {
    const Checked<LocalizationModel> texts(LocalLocalizationService::TRANSLATION_PATH);
    for (const auto& [key, translations] : texts.LocalizationMaps) {
        texts.RequireEnglish({translations}, key);
        const auto placeholders = Placeholders(texts.GetText(key));
        size_t filled = 0;
        for (const std::string_view language : Languages::SUPPORTED_LANGUAGES) {
            const Translation* translation = FindBy(translations, &Translation::Language, language);
            texts.Require(translation, key, fmt::format("has no entry for {}", language));
            // An empty value counts as not translated yet. It is left out of `filled` and its
            // placeholders are not compared.
            if (!translation || translation->Value.empty()) continue;
            ++filled;
            texts.Require(Placeholders(translation->Value) == placeholders, key,
                          fmt::format("has other placeholders in {} than in English", language));
        }
        // A text may exist in one language alone or in all of them, but not in between. With four
        // languages, one filled value passes, two or three are reported, and four pass. None at
        // all passes here too, since the missing English text is reported above.
        texts.Require(filled <= 1 || filled == Languages::SUPPORTED_LANGUAGES.size(), key, "is only partly translated");
    }
}
WF_CONTENT_RULE(TextsAreComplete);

/// Keys that are put together from parameters are beyond this rule; a journey finds those.
void CheckTextKeys(const XmlElement& element, const LocalizationModel& texts, std::string_view file) {
    // Two kinds of element name a text: those with "Localization" in their name, and a Use of a
    // template under UI/, which takes the key as a parameter. A `key` attribute on another element
    // may mean something else and is ignored.
    const bool showsKey =
        element.Name.find("Localization") != std::string::npos ||
        (element.Name == "Use" && element.Attribute("template") && element.Attribute("template")->starts_with("UI/"));
    const std::string* key = showsKey ? element.Attribute("key") : nullptr;
    if (key && !key->empty() && key->find('{') == key->npos &&
        !FindBy(texts.LocalizationMaps, &LocalizationMap::Key, *key)) {
        Log::Error("{}:{}: there is no text with the key '{}'", file, element.Line, *key);
    }
    // Children are visited whether or not this element names a key, so the whole tree is covered.
    for (const XmlElement& child : element.Children) CheckTextKeys(child, texts, file);
}

void NamedTextsExist() {
    const Checked<LocalizationModel> texts(LocalLocalizationService::TRANSLATION_PATH);
    for (const std::string& path : Resources::List<Template>("")) {
        const ResourceFile file = Resources::Read(path, Template::kExtensions).value();
        // A template that does not parse is passed over without a fault from this rule.
        if (const auto root = ParseXml(file.Bytes, file.Name)) CheckTextKeys(*root, texts, file.Name);
    }

    const auto requireKey = [&](const std::string& key) {
        texts.Require(FindBy(texts.LocalizationMaps, &LocalizationMap::Key, key), key,
                      "is named by a library but missing");
    };
    // The loop binds to a data member of the temporary library, which keeps the whole temporary
    // alive until the loop ends. A getter that returned a reference would not give that guarantee
    // in every language standard.
    for (const auto& item : Checked<QuestMetaLibraryModel>("Quests/quest-meta-library").QuestItemMetaDatas) {
        requireKey(item.AreaNameKey);
    }
    const Ptr<const InterfaceLibrary> library = InterfaceLibrary::Get();
    // The null test stands in the loop condition, so without an interface library no sender is
    // checked.
    for (int index = 0; library && index < library->SenderCount(); ++index) {
        requireKey(library->GetSenderInfo(index)->NameKey);
        requireKey(library->GetSenderInfo(index)->TitleKey);
    }
    // The roll shows any other content as it stands, so a mistyped key would be shown to the player as a key.
    for (const CreditsEntry& entry : Checked<CreditsModel>("Credits/credits").Entries) {
        if (entry.Content.starts_with("credits-")) requireKey(entry.Content);
    }
}
WF_CONTENT_RULE(NamedTextsExist);

// Works for any library whose DialogModels hold DialogModel entries, so the three dialog files are
// held to the same rules.
template <class Library>
void CheckDialogs(std::string_view path) {
    const Checked<Library> library(path);
    for (const DialogModel& dialog : library.DialogModels) {
        library.Require(!dialog.Sentences.empty(), dialog.DialogKey, "has no sentence");
        for (const DialogSentence& sentence : dialog.Sentences) {
            library.RequireEnglish(sentence.Text, dialog.DialogKey);
            // The icon is optional: a sentence without one passes, and the short circuit keeps the
            // empty optional from being dereferenced.
            const bool hasIcon =
                !sentence.Icon || Resources::Read("Dialogs/Icons/" + *sentence.Icon, Sprite::kExtensions);
            library.Require(hasIcon, dialog.DialogKey, "names an icon that is missing");
        }
    }
}

void DialogsAreComplete() {
    CheckDialogs<DialogLibraryModel>("Dialogs/dialog-library");
    CheckDialogs<WisdomDialogLibraryModel>("Dialogs/wisdom-dialog-library");
    CheckDialogs<QuestLibraryModel>("Quests/quest-dialog-library");

    const Checked<ExerciseDialogLibraryModel> exercises("Localization/exercises");
    // The names come from the enum's own declaration, so a new exercise type is asked for its
    // texts without a change here.
    for (const std::string_view name : SplitWords(EnumDeclaration(ExerciseType{}), ",")) {
        for (const auto* entry : {exercises.GetTitle(name), exercises.GetHelp(name), exercises.GetDuring(name),
                                  exercises.GetBefore(name, 0), exercises.GetBefore(name, 1),
                                  exercises.GetAfter(name, 0), exercises.GetAfter(name, 1)}) {
            exercises.Require(entry && !entry->Sentences.empty(), name, "lacks one of its texts");
        }
    }
    // The words are read during the exercise itself, so every player gets them in their language, and a page to hold
    // holds in every language: the dots pace the exercise.
    for (const ExerciseDialogModel& entry : exercises.ExerciseDialogModels) {
        for (const ExerciseDialogSentence& sentence : entry.Sentences) {
            // The English sentence decides whether the page is one to hold; the other languages
            // are measured against it.
            const bool hold = ExerciseReading::IsHoldPage(sentence.Text.GetTranslation(Languages::FALLBACK_LANGUAGE));
            for (const std::string_view language : Languages::SUPPORTED_LANGUAGES) {
                const bool has = sentence.Text.HasTranslation(language);
                exercises.Require(has, entry.ExerciseKey, fmt::format("lacks a sentence in {}", language));
                // Testing `has` first means that a missing sentence is reported once as missing,
                // and not a second time as holding otherwise.
                if (has && ExerciseReading::IsHoldPage(sentence.Text.GetTranslation(language)) != hold) {
                    exercises.Require(false, entry.ExerciseKey, fmt::format("holds otherwise in {}", language));
                }
            }
        }
    }
}
WF_CONTENT_RULE(DialogsAreComplete);

/// The journal compares these in lower case, as they stand.
template <class Enum>
bool IsPlaceKey(const std::string& key) {
    // The declaration is lowered but the key is not, so "discovery" is found while "Discovery" is
    // refused. The key "any" is refused before the look-up.
    return key != "any" && detail::ParseEnumerator(Utf8::ToLower(EnumDeclaration(Enum{})), key);
}

// Cuts after the first character, not the first byte, so a letter of several bytes stays whole:
// "discovery" becomes "Discovery".
std::string Capitalized(std::string_view key) {
    return Utf8::ToUpper(Utf8::Prefix(key, 1)).append(key.substr(Utf8::Prefix(key, 1).size()));
}

/// None when there is no such scene.
std::optional<std::set<std::string>> ObjectIdsIn(const std::string& scene) {
    const auto source = Resources::Load<Template>("Scenes/" + scene);
    const Ptr<SceneObject> root = source ? source->InstantiateAsleep() : nullptr;
    if (!root) return std::nullopt;
    std::set<std::string> ids;
    for (const ObjectId* objectId : root->GetComponentsInChildren<ObjectId>(Inactive::Include))
        ids.insert(objectId->Id());
    // The set holds its own copies of the ids, so they outlast the scene.
    root->Destroy();
    return ids;
}

void LocatorsLeadToAreas() {
    const Checked<PageMetaLibraryModel> pages("Pages/page-meta-library");
    const Checked<PageLocatorLibraryModel> locators("Pages/page-locator-library");
    // Many pages share a scene, so each scene is built once and its ids are kept. A scene that
    // does not load is kept as an empty optional and is not tried again.
    std::map<std::string, std::optional<std::set<std::string>>> idsByScene;
    for (const PageLocatorModel& locator : locators.PageLocatorData) {
        const PageMetaModel* page = FindBy(pages.PageMetaModels, &PageMetaModel::PageKey, locator.PageKey);
        locators.Require(page, locator.PageKey, "is no page");
        if (!page) continue;
        // A block "north" in the phase "discovery" gives "Logic North Discovery".
        const std::string scene = fmt::format("Logic {} {}", Capitalized(page->BlockKey), Capitalized(page->PhaseKey));
        if (!idsByScene.contains(scene)) idsByScene[scene] = ObjectIdsIn(scene);
        const auto& ids = idsByScene[scene];
        // Without a scene there is nothing to compare with, so the locator passes here.
        locators.Require(!ids || ids->contains(locator.AreaId), locator.PageKey, "names no area of " + scene);
    }
}
WF_CONTENT_RULE(LocatorsLeadToAreas);

void PagesAreComplete() {
    const Checked<PageMetaLibraryModel> pages("Pages/page-meta-library");
    const Checked<PageLocatorLibraryModel> locators("Pages/page-locator-library");
    for (const PageMetaModel& page : pages.PageMetaModels) {
        for (const auto* text : {&page.Title, &page.ShortQuestion, &page.Question})
            pages.RequireEnglish(*text, page.PageKey);
        pages.Require(IsPlaceKey<ConditionPhaseType>(page.PhaseKey) && IsPlaceKey<ConditionBlockType>(page.BlockKey),
                      page.PageKey, "needs a phase and a block in lower case");
        pages.Require(page.PageKey.find('_') == std::string::npos, page.PageKey,
                      "has an underscore, which would keep its polaroid out of the cloud save");
        // Asterisks come in pairs around highlighted words: none or two pass, one or three do not.
        // The result is dereferenced at once, which relies on the key coming from this same
        // library.
        pages.Require(std::ranges::count(*pages.GetShortQuestion(page.PageKey), '*') % 2 == 0, page.PageKey,
                      "has an unpaired asterisk");
        // Both a missing locator and a duplicate fail.
        locators.Require(std::ranges::count(locators.PageLocatorData, page.PageKey, &PageLocatorModel::PageKey) == 1,
                         page.PageKey, "needs exactly one locator");
    }
}
WF_CONTENT_RULE(PagesAreComplete);

/// The look-ups log what they do not find.
void MessagesAreComplete() {
    Checked<MessageMetaLibraryModel> library("Localization/messaging");
    library.Require(library.ParseAllMessageTriggersAndConditions(), "a trigger or condition", "does not parse");
    library.GetGenericReplyModel();
    for (const MessageMetaModel& message : library.Messages) {
        library.RequireEnglish(message.LocalizedMessage, message.MessageKey);
        // A message without reply keys yields an empty list, so the loop does nothing.
        for (const auto& key : message.ReplyKeys.value_or(std::vector<std::string>())) library.GetReplyModels(key);
    }
    for (const std::string_view reward : SplitWords(EnumDeclaration(RewardType{}), ",")) {
        if (reward == ToText(RewardType::NONE)) continue;
        library.GetDailyMessageReply(reward);
        library.GetDialyMessage(true, 1, reward);
        library.GetDialyMessage(false, 1, reward);
        library.GetDialyMessage(false, 2, reward);
    }
}
WF_CONTENT_RULE(MessagesAreComplete);

void OtherLibrariesLoad() {
    // The temporary is dropped at once; its constructor has by then reported a library that does
    // not load.
    Checked<PemberBuilderConfigurations>("BuildConfigurations");
    // A question has no fallback: a language without it would show the player that it is missing.
    const Checked<QuestionLibraryModel> questions("Questions/question-library");
    for (const QuestionModel& question : questions.Questions) {
        for (const std::string_view language : Languages::SUPPORTED_LANGUAGES) {
            for (const auto* nodes : {&question.LocalizedQuestion, &question.LocalizedShortQuestion}) {
                const LocalizedQuestionNode* node = FindBy(*nodes, &LocalizedQuestionNode::Language, language);
                questions.Require(node && !node->Value.empty(), question.Key,
                                  fmt::format("has no text in {}", language));
            }
        }
    }
    Checked<PageMetaLibraryModel>("Pages/old-page-meta-library");
    // Taken by value because replace_extension changes the path in place: "first.xml" becomes
    // "first", as library paths are given without an extension.
    for (Path file : Resources::ListFiles("GameSaves")) Checked<GameStateModel>(file.replace_extension().string());

    const Checked<CreditsModel> credits("Credits/credits");
    // The names bind to the entry's fields by position, so reordering those fields would swap them
    // here.
    for (const auto& [type, content] : credits.Entries) {
        credits.Require(type == "Company" || type == "Person" || type == "Logo", content, "is of an unknown type");
    }
}
WF_CONTENT_RULE(OtherLibrariesLoad);

}  // namespace
}  // namespace wf
