#pragma once
// The evolution, played full screen: the base unit takes in its materials, then the evolved unit appears,
// with a rarity visual for rare results; once it has finished, a touch closes it and tells the owner under
// its parent notification id. Also the two helpers that build a unit's sprite with its idle animation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineOwner.h"
#include "engine/render/Sprite.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace engine {
class TimelineReader;
}

namespace reversi::scene::frame::contents::unit::modal {

struct EvolutionAnimationInfo {
    uint32_t baseUnitId = 0;
    uint32_t evolvedUnitId = 0;
    uint32_t evolvedRarity = 0;
    uint32_t baseSize = 0;
    uint32_t evolvedSize = 0;
    // The master unit of each material used up, in the evolution's order.
    std::vector<uint32_t> materialUnitIds;
};

// A sprite of the unit's first idle frame, running its idle animation.
engine::Sprite* util_create_unit_with_animation(uint32_t unitId);
// The unit's idle frames "_01" up to the first missing one (at most ten), 0.2 s each, repeated for ever;
// null when the unit has none.
engine::Action* util_unit_waiting_aniamtion(uint32_t unitId);

class EvolutionAnimation : public AbstractBaseScene, public engine::TimelineOwner {
public:
    enum class E_State : int32_t { Running = 0, Finished = 1, Closed = 2 };

    static constexpr const char* DIRECTORY = "production/evolution/Published-iOS/";
    // The rarity pieces and the shadows.
    static constexpr const char* SHEET = "production/evolution/evolution.plist";
    static constexpr const char* SE_COMPOSITION = "sound/se/composition";
    static constexpr float FRAME = 0.016666668f;
    static constexpr float FIRST_SOUND = 0.26666668f;
    static constexpr float SOUND_STEP = 0.13333334f;
    static constexpr float REVEAL = 2.5333333f;
    static constexpr float FINISH = 3.5333333f;
    static constexpr float TALL_OFFSET = -88;
    static constexpr int MAX_MATERIALS = 10;

    static EvolutionAnimation* create();
    bool init() override;
    void startAnimation(const EvolutionAnimationInfo& info);
    void notifyFinish();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void keyBackClicked() override {}
    engine::Callback<void(engine::Node*)> onResolveSelector(const std::string& name) override;
    engine::Callback<void(engine::Node*)> onResolveCCBCCCallFuncSelector(const std::string& name);

    E_State getState() const { return state_; }
    engine::Node* getRoot() const { return root_.get(); }
    // The seconds from the start at which the evolved unit shows and at which a touch may close.
    static float RevealSeconds(std::size_t materials);
    static float FinishSeconds(std::size_t materials);

    const char* typeName() const override { return "EvolutionAnimation"; }

protected:
    ~EvolutionAnimation() override = default;

private:
    float preload();
    void onReady();
    void attachAnimation();
    void replace();
    void attachRarityVisual();
    void startUnitWaitingAnimation();
    void onFinishedBeforeEvolutionAnimation(engine::Node* before);
    static const char* rarityVisualFile(uint32_t rarity);
    static const char* pieceFrame(uint32_t rarity);

    EvolutionAnimationInfo info_;
    E_State state_ = E_State::Running;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Node> before_;
    engine::RefPtr<engine::Node> after_;
    engine::RefPtr<engine::TimelineReader> afterReader_;
};

} // namespace reversi::scene::frame::contents::unit::modal
