#pragma once

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/condition.h"
#include "gamedata/records/condition_types.h"

namespace wf {

struct GameStateModel;

/// Holds once the player has put the given colour pack, stencil or sticker to use, and whenever none is given.
class UsedArtItemCondition : public Condition {
public:
    void Describe(Fields& f) override {
        f("artItemType", artItemType);
        f("stencil", stencil);
        f("colorPack", colorPack);
    }
    bool Check() override;
    bool Valid() const override { return stencil || colorPack != -1; }

    ConditionArtItemType ArtItemType() const { return artItemType; }
    const Asset<Sprite>& Stencil() const { return stencil; }
    int ColorPack() const { return colorPack; }
    void SetArtItemType(ConditionArtItemType type) { artItemType = type; }
    void SetStencil(Asset<Sprite> picture) { stencil = std::move(picture); }
    void SetColorPack(int pack) { colorPack = pack; }

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    ConditionArtItemType artItemType = ConditionArtItemType::Any;
    Asset<Sprite> stencil;
    int colorPack = -1;
};

}  // namespace wf
