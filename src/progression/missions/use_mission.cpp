/*
 * Implements the mission to use a newly unlocked art item. Loading takes the saved target or
 * chooses an unused one, works out from the id alone which sort of item it is, and configures the
 * one condition that serves as sub-mission. Titles, pictures and colours are then derived from
 * that condition, so they are meaningful only after loading. The id is a stencil or sticker name,
 * or a colour pack's number as text.
 */
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/palette/palette_libraries.h"
#include "graffiti/shapes/used_art_item_condition.h"
#include "progression/missions/base_mission.h"

namespace wf {
namespace {

/// The picture of that name in a folder and below it, or none.
Asset<Sprite> PictureNamed(std::string_view folder, const std::string& name) {
    for (const std::string& path : Resources::List<Sprite>(folder)) {
        const auto slash = path.find_last_of('/');
        // Compares only the part after the last slash: "Stickers/a/fox" matches "fox". Without a
        // slash the whole path is the name. The first match wins.
        if (path.substr(slash == std::string::npos ? 0 : slash + 1) == name) return Asset<Sprite>(path);
    }
    return {};
}

/// The name of the last entry not yet used, or none.
template <class List, class Name>
std::optional<std::string> LastUnused(const List& unlocked, Name name) {
    // Walks backwards, so the entry nearest the end of the list is preferred.
    for (auto each = unlocked.rbegin(); each != unlocked.rend(); ++each) {
        if (!each->IsUsed) return name(*each);
    }
    return std::nullopt;
}

/// Try out a colour pack, stencil or sticker that was unlocked and not used yet.
class UseMission : public BaseMission {
public:
    void Describe(Fields& f) override {
        // The base fields must be described too, or the id, type and rewards would not be filled.
        BaseMission::Describe(f);
        f("usedArtItemCondition", usedArtItemCondition);
        f("colorLibrary", colorLibrary);
        f("stencilImageColor", stencilImageColor);
        f("defaultColorImage", defaultColorImage);
        f("colorPackExamples", colorPackExamples);
    }

    void LoadMissionIdentifier(const std::string& id) override {
        TakeIdentifier(id.empty() ? ChooseTarget() : id);
        // Without a target the condition keeps its previous settings; the empty id already makes
        // the mission unavailable.
        if (!usedArtItemCondition || Id().empty()) return;
        // A number means a colour pack, and this is decided before the names are looked at.
        // ChooseTarget writes pack 3 as "3", which is read back here as 3.
        const std::optional<int> pack = ParseAs<int>(Id());
        const bool isSticker = std::ranges::any_of(GameState().UnlockedStickers,
                                                   [&](const auto& each) { return each.StencilName == Id(); });
        // A name found among the unlocked stickers is a sticker; anything else that isn't a number
        // is taken for a stencil.
        const ConditionArtItemType type = pack        ? ConditionArtItemType::Color
                                          : isSticker ? ConditionArtItemType::Sticker
                                                      : ConditionArtItemType::Stencil;
        usedArtItemCondition->SetArtItemType(type);
        // For a pack the stencil is set to an empty asset, so that a picture from an earlier
        // target doesn't remain.
        usedArtItemCondition->SetStencil(pack        ? Asset<Sprite>()
                                         : isSticker ? PictureNamed("Stickers", Id())
                                                     : PictureNamed("StencilShapes", Id()));
        if (pack) usedArtItemCondition->SetColorPack(*pack);
    }

    std::string GetLocalizedMissionTitle() const override {
        return FillPlaceholders(BaseMission::GetLocalizedMissionTitle(), {ArtItemText()});
    }
    std::string GetLocalizedSubMissionDescription(int index) const override {
        return FillPlaceholders(Localized(SubMissionKey(index)), {ArtItemText()});
    }

    std::shared_ptr<Sprite> TargetImage() const override {
        switch (ArtType()) {
            case ConditionArtItemType::Sticker:
            case ConditionArtItemType::Stencil: return usedArtItemCondition->Stencil().Shared();
            case ConditionArtItemType::Color: {
                for (const Asset<Sprite>& example : colorPackExamples) {
                    // An example picture belongs to a pack through its name: pack 3 is shown by a
                    // sprite named "3". Without one, the default picture is used.
                    if (example && example->Name() == Id()) return example.Shared();
                }
                return defaultColorImage.Shared();
            }
            default: return nullptr;
        }
    }

    /// A pack's colours take turns on the plain picture, a new one each time it is asked.
    Color TargetImageColor() const override {
        switch (ArtType()) {
            case ConditionArtItemType::Color: {
                const std::vector<Color> colors = PackColors();
                // Only the default picture is tinted. An example picture stays white, and an empty
                // pack must stop here because there is no colour to index.
                if (colors.empty() || TargetImage() != defaultColorImage.Shared()) return Color::White;
                return colors[static_cast<size_t>(Random::Range(0, static_cast<int>(colors.size())))];
            }
            case ConditionArtItemType::Stencil: return stencilImageColor;
            default: return Color::White;
        }
    }

private:
    // The condition object is the same for each target. Loading only reconfigures it, so this list
    // needs no rebuilding.
    void AddSubMissions() override { subMissions.emplace_back(usedArtItemCondition.Get()); }

    /// The last unused stencil, sticker and colour pack, one of them at random.
    std::string ChooseTarget() const {
        const GameStateModel& gameState = GameState();
        const auto byName = [](const UnlockableStencilModel& each) { return each.StencilName; };
        std::vector<std::string> found;
        // Each list gives at most one candidate, so a long list of stencils adds no more entries
        // to the draw than a short one of packs.
        for (auto each :
             {LastUnused(gameState.UnlockedStencils, byName), LastUnused(gameState.UnlockedStickers, byName),
              LastUnused(gameState.UnlockedColorPacks,
                         [](const UnlockableColorPackModel& pack) { return std::to_string(pack.Pack); })}) {
            if (each) found.push_back(*each);
        }
        // With everything used, the empty result leaves a definition without a target unavailable,
        // and the offer passes on to the next one.
        if (found.empty()) return "";
        return found[static_cast<size_t>(Random::Range(0, static_cast<int>(found.size())))];
    }

    ConditionArtItemType ArtType() const {
        // Any stands for a missing condition and leads to no picture and plain white, so callers
        // need no null test of their own.
        return usedArtItemCondition ? usedArtItemCondition->ArtItemType() : ConditionArtItemType::Any;
    }

    // The type forms the key, for example "xp-reward-sticker" for a sticker.
    std::string ArtItemText() const { return Localized("xp-reward-" + Utf8::ToLower(ToText(ArtType()))); }

    std::vector<Color> PackColors() const {
        // A library set in content takes precedence over the shared one. The condition is used
        // without a test, so call this only once ArtType has returned Color, which proves that it
        // exists.
        if (colorLibrary) return colorLibrary->GetColorPack(usedArtItemCondition->ColorPack());
        const auto library = GraffitiColorLibrary::Get();
        return library ? library->GetColorPack(usedArtItemCondition->ColorPack()) : std::vector<Color>();
    }

    Handle<UsedArtItemCondition> usedArtItemCondition;
    Asset<GraffitiColorLibrary> colorLibrary;
    Color stencilImageColor = Color::White;
    Asset<Sprite> defaultColorImage;
    // Matched by sprite name and not by position, so their order doesn't matter unless two share a
    // name.
    std::vector<Asset<Sprite>> colorPackExamples;
};

}  // namespace

WF_COMPONENT(UseMission);

}  // namespace wf
