#pragma once

#include <future>
#include <map>
#include <string>

#include "gamedata/save/game_state_service.h"

namespace wf {

class LocalGameStateService : public IGameStateService {
public:
    ~LocalGameStateService() override;

    static constexpr std::string_view GAMESAVE_SUFFIX = "_GameSave.xml";
    static constexpr std::string_view GAMESAVE_META_SUFFIX = "_GameSaveMeta.xml";

    Path GetGameSaveFile(std::string_view username, bool temp) const override;
    Path GetMetaFile(std::string_view username, bool temp) const override;
    Path GetSaveLocation(bool temp) const override;
    bool LocalSaveExists(std::string_view username) const override;
    bool LocalMetaExists(std::string_view username) const override;

    bool MakeTempSaveLocal(std::string_view username, DateTime time) override;
    void Load(std::string_view username, const Callback<std::shared_ptr<GameStateModel>, bool>& onLoaded,
              bool temp = false) override;
    GameStateMetaModel LoadMeta(std::string_view username, bool temp = false) override;
    bool Save(const GameStateModel& gameSave, std::string_view username, bool temp = false) override;
    bool SaveMeta(const GameStateModel& gameSave, std::string_view username, bool temp = false) override;
    bool SaveInBackground(const GameStateModel& gameSave, std::string_view username) override;
    void FinishBackgroundSave(bool wait = true) override;

    void CreateDirectoriesIfNeeded() override;
    void DeleteSave(std::string_view username, bool temp = false) override;
    void DeleteMeta(std::string_view username, bool temp = false) override;
    bool IsNewGame(const GameStateModel& save) const override;

    std::error_code SaveOpenError(std::string_view username) const override;
    void SetUnreadableSaveAside(std::string_view username) override;

private:
    /// What a write in the background met.
    struct Outcome {
        std::string User;
        std::error_code SaveError;
        std::string SaveFailure;
        std::string MetaFailure;
    };

    /// Logs why, and notes it where the player hears of it.
    bool RefusesSave(std::string_view username);

    std::future<Outcome> backgroundSave;
    /// Users whose unreadable save still lies under its own name, and why it could not be put aside.
    std::map<std::string, std::error_code, std::less<>> protectedUsers;
    /// Users whose save is there but could not be opened, and why.
    std::map<std::string, std::error_code, std::less<>> unopenedSaves;
};

}  // namespace wf
