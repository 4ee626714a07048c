#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/command.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "social/sharedwalls/shared_wall_signals.h"

// Joining, leaving and creating wall sessions, and moving their pictures. Every failure that the player should hear of
// dispatches `SharedWallErrorEvent`; those marked "over time" hold their chain until the service answers.
namespace wf {

class ICanvasUI;
class ISharedWallErrorWallUI;
class ISharedWallService;
class IWall;
class LocalizationModel;
struct GameStateModel;
struct LoginModel;
struct SharedWallLockStatus;
struct SharedWallModel;
struct TappedPointStatus;

namespace SharedWallErrors {

inline constexpr const char* kNotFound = "shared-wall-error-not-found";
inline constexpr const char* kUnauthorized = "shared-wall-error-unautorized";
inline constexpr const char* kFailed = "shared-wall-error-failed";
inline constexpr const char* kIsLocked = "shared-wall-error-is-locked";
inline constexpr const char* kNotLoggedIn = "shared-wall-error-not-logged-in";

/// The key for a result code other than 200.
const char* KeyOf(int64_t code);

}  // namespace SharedWallErrors

/// The text of an error key, with the session in place of {0}; the not-logged-in text takes none.
std::string SharedWallErrorText(const LocalizationModel* localization, const char* key, std::string_view session);

/// What the shared-wall commands have in common: the model of the current game state and the error texts.
template <class... Parameters>
class SharedWallCommandWith : public CommandWith<Parameters...> {
protected:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<ISharedWallService> service{this, "service"};
    Inject<SharedWallErrorEvent> errorEvent{this, "errorEvent"};

    /// Null without a game state; a load replaces it, so callbacks keep the shared pointer.
    std::shared_ptr<GameStateModel> GameState() const { return gameStateRef->Shared(); }
    Ptr<LoginModel> Login() const { return loginModelRef->Get(); }
    void DispatchError(const char* key, std::string_view session) {
        errorEvent->Dispatch(SharedWallErrorText(localizationRef->Get().Get(), key, session));
    }
    void DispatchCodeError(int64_t code, std::string_view session) {
        DispatchError(SharedWallErrors::KeyOf(code), session);
    }
};

using SharedWallCommand = SharedWallCommandWith<>;

/// Needs an online registered player: creates a session, records it for the wall, joins it and stores the wall's
/// picture in it. Over time.
class StartNewSharedWallCommand : public SharedWallCommand {
    InjectParameter<Handle<IWall>> wall{this, "wall"};

    void ExecuteOverTime() override;
};

/// Leaves and forgets the wall's session, and deletes the session on the portal once nobody is left in it. Only an
/// answer of 400 keeps the session and aborts; the delete waits for an answer of 200 that counts nobody. Over time.
class DisconnectFromSharedWallIfPossibleCommand : public SharedWallCommand {
    InjectParameter<Handle<IWall>> wall{this, "wall"};

    void ExecuteOverTime() override;
};

/// Joins the typed session; its user count goes to a wall that already carried it. Over time.
class ConnectToSharedWallCommand : public SharedWallCommand {
    InjectParameter<std::string> code{this, "code"};

    void ExecuteOverTime() override;
};

class SetSharedWallSessionCodeCommand : public SharedWallCommand {
    InjectParameter<Handle<IWall>> wall{this, "wall"};
    InjectParameter<std::string> code{this, "code"};

    void Execute() override;
};

/// Puts the typed session's picture on the wall, and keeps the session's lock time with it, so that the first poll
/// does not take the same picture for news. A failure is told, but the chain goes on. Over time.
class LoadSharedWallCommand : public SharedWallCommand {
    InjectParameter<Handle<IWall>> wall{this, "wall"};
    InjectParameter<std::string> code{this, "code"};

    void ExecuteOverTime() override;
    void LoadPicture(const Handle<IWall>& target, const std::string& typed);
};

/// Puts the session's picture on the tapped wall before it is painted; a failure is told and aborts. A session whose
/// lock this player still holds is left alone: its newest picture is the one here. Over time.
class LoadTappedSharedWallCommand : public SharedWallCommand {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};

    void ExecuteOverTime() override;
};

/// After a scene load: the pictures of every shared wall with a session, asked all at once. Failures keep the
/// device's paint in silence, and so does a session whose lock this player still holds. Over time.
class LoadSharedWallsCommand : public SharedWallCommand {
    Inject<Refs<IWall>> walls{this, "walls"};

    void ExecuteOverTime() override;

    std::map<std::string, std::string> pending;
};

/// Stores the tapped wall's picture in its session as graffiti mode closes; not on a visit whose lock was refused. A
/// failure is told and aborts, so that the lock is kept for the next try. Over time.
class SaveSharedWallCommand : public SharedWallCommand {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};
    Inject<SharedWallLockStatus> lockStatus{this, "lockStatus"};

    void ExecuteOverTime() override;
};

/// The count shown by the prompt. Failures are silent. Over time.
class UpdateSharedWallUserCountCommand : public SharedWallCommand {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};

    void ExecuteOverTime() override;
};

/// Reads the typed session's lock as a test that it exists: only 404 aborts. Over time.
class AbortIfSharedWallSessionNotFoundCommand : public SharedWallCommand {
    InjectParameter<std::string> code{this, "code"};

    void ExecuteOverTime() override;
};

/// Joining the session that the wall has already is refused.
class AbortIfCurrentlyInThisSharedWallSessionCommand : public SharedWallCommand {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};
    InjectParameter<std::string> code{this, "code"};

    void Execute() override;
};

class InstatiateSharedWallErrorCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    InjectParameter<std::string> text{this, "text"};

    void Execute() override;
};

}  // namespace wf
