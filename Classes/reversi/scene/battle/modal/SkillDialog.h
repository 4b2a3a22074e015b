#pragma once
// A unit's skill card: picture, name and race, element, two ability icons, the skill's name, skill-point
// need and description, with invoke and back. It fades in and out by itself and reports the choice to the
// battle scene under the scene's own ids; only the first choice counts.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "reversi/scene/battle/modal/BattleModal.h"

namespace engine {
class Label;
class Scene;
class Sprite;
class SpriteBatchNode;
} // namespace engine
namespace reversi::battle::player {
class Unit;
}
namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::modal {

class SkillDialog : public BattleModal {
public:
    enum E_Button_Type : int32_t { NONE = 0, BACK = 1, INVOKE = 2 };
    static constexpr const char* ATLAS = "battle/atlas/battle_1.png";
    static constexpr int BATCH_CAPACITY = 29;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float HIDDEN_SCALE = 0.5f;
    static constexpr int ABILITY_SLOTS = 4;
    static constexpr int DESCRIPTION_LABELS = 3;
    static constexpr int TAG_ABILITY_ICON = 0;
    // The screen area the battle layout's card places are given in.
    static constexpr engine::Size CARD_AREA{640, 960};

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t buttonType = NONE;

    protected:
        ~CCNotificationData() override = default;
    };

    static SkillDialog* create();
    static engine::Scene* scene();
    bool init() override;

    // Builds the card for `unit`; `isActiveUnit`: the unit leads its owner's deck.
    void prepare(Reversi* reversi, reversi::battle::player::Unit* unit, bool isActiveUnit);
    using BattleModal::prepare;
    // Stores the flag only while the skill can be invoked from this card; answers that test.
    bool setBackButtonEnabled(bool enabled);
    void setVisible(bool visible) override;
    void setOpacity(uint8_t opacity) override;
    void setOpacity(float opacity) { setOpacity(static_cast<uint8_t>(opacity)); }

    Reversi* getReversi() const { return reversiScene_; }
    reversi::battle::player::Unit* getSkillInvokeUnit() const { return invokeUnit_; }
    E_Button_Type getButtonType() const { return buttonType_; }
    engine::Sprite* getInvokeButton() const { return invokeButton_; }
    engine::Sprite* getBackButton() const { return backButton_; }
    engine::Label* getInvokeButtonLabel() const { return invokeButtonLabel_; }
    engine::Label* getHeadingLabel() const { return headingLabel_; }
    engine::Label* getDescriptionLabel(int index) const { return descriptionLabels_.at(index); }
    const std::vector<engine::Sprite*>& getAbilityIcons() const { return abilityIcons_; }
    const std::array<engine::Sprite*, ABILITY_SLOTS>& getAbilitySlots() const { return abilitySlots_; }
    // The parts that fade, in list order.
    std::vector<engine::Node*> getAllAnimationTargets() const;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void keyBackClicked() override;
    const char* typeName() const override { return "battle::modal::SkillDialog"; }

    SkillDialog() = default;

protected:
    ~SkillDialog() override = default;

private:
    // The centre of a key of the battle layout.
    engine::Vec2 centreOf(const std::string& key) const;
    void initLayout();
    void initSprites();
    void initLabels();
    void updateSkillInfo();
    void updateDescription();
    void updateAbilities();
    void updateInvokeButton();
    bool isUsable() const;
    bool canInvoke() const;
    void restoreButtonColors();
    void choose(E_Button_Type type);
    void notifySelectedButtonType();
    void notify(int32_t id, engine::Ref* object);
    void fadeIn();
    void fadeOut();
    void onFinishedFadeIn();
    void onFadeOutFinished(float dt);

    Reversi* reversiScene_ = nullptr;
    reversi::battle::player::Unit* invokeUnit_ = nullptr;
    bool isActiveUnit_ = false;
    bool isBackButtonEnabled_ = true;
    E_Button_Type buttonType_ = NONE;
    engine::Sprite* pressedButton_ = nullptr;
    // The parts are children of this dialog or of its batches; the lists only point at them.
    engine::SpriteBatchNode* lowerBatch_ = nullptr;
    engine::SpriteBatchNode* upperBatch_ = nullptr;
    std::vector<engine::Node*> lowerSprites_;
    std::vector<engine::Node*> upperSprites_;
    std::vector<engine::Node*> labels_;
    engine::Sprite* invokeButton_ = nullptr;
    engine::Sprite* backButton_ = nullptr;
    engine::Sprite* elementIcon_ = nullptr;
    engine::Sprite* unitPicture_ = nullptr;
    engine::Label* headingLabel_ = nullptr;
    engine::Label* skillNameLabel_ = nullptr;
    engine::Label* needSpLabel_ = nullptr;
    engine::Label* invokeButtonLabel_ = nullptr;
    std::array<engine::Label*, DESCRIPTION_LABELS> descriptionLabels_{};
    std::array<engine::Sprite*, ABILITY_SLOTS> abilitySlots_{};
    std::vector<engine::Sprite*> abilityIcons_;
};

} // namespace reversi::scene::battle::modal
