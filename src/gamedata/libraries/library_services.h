/*
 * Service interfaces through which the load commands get their libraries, each paired with a Local
 * class that does the reading. A caller passes a success callback typed for the model it wants and
 * a failure callback without arguments. Commands depend on the interfaces alone, so an
 * implementation can be replaced without touching them.
 */
#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/files.h"
#include "gamedata/xml/internal_xml_helper.h"

// Every operation here calls exactly one of its two callbacks before it returns.
namespace wf {

// Forward declarations are enough here, since the models appear only as template arguments of
// callback references. The source files that create or use a model include its full definition.
struct CreditsModel;
struct DialogLibraryModel;
struct ExerciseDialogLibraryModel;
struct MessageMetaLibraryModel;
struct PageLocatorLibraryModel;
struct PageMetaLibraryModel;
struct QuestLibraryModel;
struct QuestMetaLibraryModel;
struct QuestionLibraryModel;
struct WisdomDialogLibraryModel;

// LoadLibraryCommand stores a pointer to an operation of this shape, with one typed success
// callback and one plain failure callback. Another parameter list would no longer fit its
// Operation type.
class IQuestionService {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to the interface; the
    // other interfaces do likewise.
    virtual ~IQuestionService() = default;
    virtual void LoadLibrary(const OnLoaded<QuestionLibraryModel>& onSuccess, const Callback<>& onFailed) = 0;
};

class LocalQuestionService : public IQuestionService {
public:
    void LoadLibrary(const OnLoaded<QuestionLibraryModel>& onSuccess, const Callback<>& onFailed) override;
};

// Three operations share one service because the libraries differ in model type. Each has its own
// load command, so one of them can fail without involving the others.
class IDialogService {
public:
    virtual ~IDialogService() = default;
    virtual void LoadLibrary(const OnLoaded<DialogLibraryModel>& onSuccess, const Callback<>& onFailed) = 0;
    virtual void LoadWisdomLibrary(const OnLoaded<WisdomDialogLibraryModel>& onSuccess, const Callback<>& onFailed) = 0;
    virtual void LoadQuestLibrary(const OnLoaded<QuestLibraryModel>& onSuccess, const Callback<>& onFailed) = 0;
};

class LocalDialogService : public IDialogService {
public:
    void LoadLibrary(const OnLoaded<DialogLibraryModel>& onSuccess, const Callback<>& onFailed) override;
    void LoadWisdomLibrary(const OnLoaded<WisdomDialogLibraryModel>& onSuccess, const Callback<>& onFailed) override;
    void LoadQuestLibrary(const OnLoaded<QuestLibraryModel>& onSuccess, const Callback<>& onFailed) override;
};

class IExerciseDialogService {
public:
    virtual ~IExerciseDialogService() = default;
    virtual void LoadLibrary(const OnLoaded<ExerciseDialogLibraryModel>& onSuccess, const Callback<>& onFailed) = 0;
};

class LocalExerciseDialogService : public IExerciseDialogService {
public:
    void LoadLibrary(const OnLoaded<ExerciseDialogLibraryModel>& onSuccess, const Callback<>& onFailed) override;
};

class IQuestMetaService {
public:
    virtual ~IQuestMetaService() = default;
    virtual void LoadLibrary(const OnLoaded<QuestMetaLibraryModel>& onSuccess, const Callback<>& onFailed) = 0;
};

class LocalQuestMetaService : public IQuestMetaService {
public:
    void LoadLibrary(const OnLoaded<QuestMetaLibraryModel>& onSuccess, const Callback<>& onFailed) override;
};

// Called directly by LoadCreditsCommand and not through LoadLibraryCommand, so its operation need
// not follow that template's signature.
class ICreditsService {
public:
    virtual ~ICreditsService() = default;
    virtual void Load(const OnLoaded<CreditsModel>& onSuccess, const Callback<>& onFailed) = 0;
};

class LocalCreditsService : public ICreditsService {
public:
    void Load(const OnLoaded<CreditsModel>& onSuccess, const Callback<>& onFailed) override;
};

class IPageMetaService {
public:
    virtual ~IPageMetaService() = default;
    /// `newUser` selects the new prompts.
    virtual void LoadMetaLibrary(bool newUser, const OnLoaded<PageMetaLibraryModel>& onSuccess,
                                 const Callback<>& onFailed) = 0;
    // Independent of LoadMetaLibrary: it takes no `newUser`, so the same locators serve both the
    // new and the old pages.
    virtual void LoadLocationLibrary(const OnLoaded<PageLocatorLibraryModel>& onSuccess,
                                     const Callback<>& onFailed) = 0;
};

class LocalPageMetaService : public IPageMetaService {
public:
    void LoadMetaLibrary(bool newUser, const OnLoaded<PageMetaLibraryModel>& onSuccess,
                         const Callback<>& onFailed) override;
    void LoadLocationLibrary(const OnLoaded<PageLocatorLibraryModel>& onSuccess, const Callback<>& onFailed) override;
};

// The two operations deliver the same model type, so one pair of callbacks can serve both. The
// caller has to remember which source it asked for, as the callbacks do not tell.
class IMessageMetaService {
public:
    virtual ~IMessageMetaService() = default;
    virtual void LoadInternalLibrary(const OnLoaded<MessageMetaLibraryModel>& onSuccess,
                                     const Callback<>& onFailed) = 0;
    // `path` must name the file itself. A missing or unreadable file is reported through
    // `onFailed`, so checking beforehand that it exists is optional.
    virtual void LoadExternalLibrary(const Path& path, const OnLoaded<MessageMetaLibraryModel>& onSuccess,
                                     const Callback<>& onFailed) = 0;
};

class LocalMessageMetaService : public IMessageMetaService {
public:
    void LoadInternalLibrary(const OnLoaded<MessageMetaLibraryModel>& onSuccess, const Callback<>& onFailed) override;
    void LoadExternalLibrary(const Path& path, const OnLoaded<MessageMetaLibraryModel>& onSuccess,
                             const Callback<>& onFailed) override;
};

}  // namespace wf
