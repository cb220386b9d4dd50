#pragma once

#include "game/ui/widgets/OnOffIndicator.h"

namespace engine {
class Text;
}

namespace Views {

/// One level on the map. Its state is whether the level is passed. The three marks are optional.
class LevelPinView : public OnOffIndicator {
public:
    Ref<engine::Text> levelTextView;
    Ref<SceneObject> lootBoxIndicator;
    /// On when the box is collected.
    Ref<OnOffIndicator> lootBoxIcon;
    Ref<SceneObject> difficultyIndicator;

    static void Describe(engine::Fields<LevelPinView>& fields);

    std::string PinText() const;
    void SetPinText(const std::string& text);
    void SetLootBoxLevel(bool isLootBoxLevel, bool collected);
    void SetDifficultLevel();

protected:
    void OnDisable() override;
};

}  // namespace Views
