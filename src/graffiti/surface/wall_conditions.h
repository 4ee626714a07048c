#pragma once

#include <string>

#include "framework/helpers/condition.h"
#include "framework/helpers/label.h"

namespace wf {

class IWall;
struct GameStateModel;

/// Holds once the player has painted the wall with this id.
class PaintWallCondition : public Condition {
public:
    void Describe(Fields& f) override { f("wallId", WallId); }
    bool Check() override;
    bool Valid() const override { return !WallId.empty(); }

    /// Set by the mission that chose the wall, never in content.
    std::string WallId;

private:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
};

/// Holds once the wall with this id has been shared with the city, which gives it a session.
class ShareWallCondition : public Condition {
public:
    void Describe(Fields& f) override { f("wallId", wallId); }
    bool Check() override;

private:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    std::string wallId;
};

/// Holds once the player has sprayed for `minDuration` seconds in this visit to graffiti mode.
class PaintedCurrentAreaWallCondition : public Condition {
public:
    void Describe(Fields& f) override { f("minDuration", minDuration); }
    bool Check() override;

private:
    Inject<Refs<IWall>> walls{this, "walls", Label::OfCurrentArea};

    float minDuration = 1;
};

/// Holds while some wall of the loaded block belongs to a collected page and is still unpainted.
class UnpaintedPageWallCondition : public Condition {
public:
    bool Check() override;

private:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Refs<IWall>> walls{this, "walls"};
};

}  // namespace wf
