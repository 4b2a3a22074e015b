#pragma once
// The fusion's result, played over the fusion page: the materials fly into the base one after the other, a
// success effect follows, then a window with the base's level, status and experience while a gauge fills
// through every level gained (one level-up effect each), a skill-level-up effect for each skill level
// gained, and a wait for the closing tap. A tap skips ahead to the final state; every number shown comes
// from the server's reply. When closed it tells its owner under its parent notification id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/layout/timeline/TimelineOwner.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "lib/extension/gauge/CustomGauge.h"
#include "lib/orm/VUnitComposite.h"
#include "lib/orm/VUnitCompositeUnitStatus.h"
#include "reversi/material/Material.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace engine {
class TimelineManager;
}

namespace reversi::scene::frame::contents::unit::parts {

class CompositeAnimation : public AbstractBaseScene, public engine::TimelineOwner {
public:
    class CompositePrepareData : public PrepareData {
    public:
        uint32_t baseId = 0;
        std::vector<material::Material> materials;
        lib::orm::VUnitComposite composite;
        // Row k: the status after k level-ups; the next-to-last is the final level, the last the one after.
        std::vector<lib::orm::VUnitCompositeUnitStatus> statuses;
    };

    enum class E_Phase : int32_t { Created, Materials, Success, Gauge, SkillLevelUps, Waiting, Finished };

    static constexpr const char* DIRECTORY = "production/composition/Published-iOS/";
    // The window, gauge, success text and shadows.
    static constexpr const char* SHEET = "production/composition/composition.plist";
    static constexpr const char* SE_COMPOSITION = "sound/se/composition";
    static constexpr const char* PLUS_FONT = "ui/SYS_UI/2015/number_plus_status.fnt";
    static constexpr uint32_t GREAT_SUCCESS = 2;
    static constexpr int TOUCH_PRIORITY = -129;
    static constexpr float FRAME = 1.0f / 60;
    static constexpr float TALL_OFFSET = -88;
    static constexpr float GAUGE_SPEED = 150;
    static constexpr int MAX_MATERIALS = 10;

    static CompositeAnimation* create();
    void prepare(std::unique_ptr<PrepareData> data) override;
    using AbstractBaseScene::prepare;
    // Preloads, then starts one frame after the time the preload took.
    void startAnimation();
    // Empties the sprite-frame and texture caches and unloads the fusion sound.
    void unload();

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void keyBackClicked() override {}
    void update(float dt) override;
    engine::Callback<void(engine::Node*)> onResolveSelector(const std::string& name) override;
    engine::Callback<void(engine::Node*)> onResolveCCBCCCallFuncSelector(const std::string& name);

    // State, for the tests.
    E_Phase getPhase() const { return phase_; }
    int32_t getLevelUpsShown() const { return levelUps_; }
    int32_t getSkillLevelUpsShown() const { return skillLevelUpsShown_; }
    int32_t getDisplayedSkillLevel() const { return skillLevel_; }
    engine::Node* getRoot() const { return root_.get(); }
    lib::extension::CustomGauge* getGauge() const { return gauge_.get(); }
    // The window's label texts: level, level_max, hp, attack, recovery, skill, exp, next, then the four pluses.
    std::vector<std::string> getWindowTexts() const;
    int32_t countWindows() const;

protected:
    ~CompositeAnimation() override = default;

private:
    struct WindowLabels {
        engine::RefPtr<engine::Label> level, levelMax, hp, attack, recovery, skill, exp, next;
        engine::RefPtr<engine::Label> hpPlus, attackPlus, recoveryPlus, skillPlus;
    };

    // The flow, in CompositeAnimation.cpp.
    float preload();
    void onReady();
    void attachBaseBefore();
    void playMaterial(int32_t index);
    void onMaterialArrived(int32_t index);
    void onMaterialsFinished();
    void playSuccess();
    void onSuccessFinished(engine::Node* effect);
    void skip();
    void finish();
    const CompositePrepareData* input() const { return getPrepareDataAs<CompositePrepareData>(); }
    unsigned unitMasterId() const;
    unsigned unitSize() const;
    engine::Sprite* unitSprite() const;
    engine::Sprite* shadowSprite() const;

    // Puts `sprite` into the placeholder as the holder's own picture would sit.
    static void placeInHolder(engine::Node* holder, engine::Sprite* sprite);

    // The gauge and the window, in CompositeAnimationWindow.cpp.
    // The gauge at its start; gives the increase the fusion adds to it.
    float createGauge();
    void transitGaugeScene();
    void onLevelEnd();
    void onFillEnd();
    void showLevelUp();
    void attachTextWindow();
    void showStartLabels();
    void showLevelUpLabels();
    void showFinalValues();
    void clearPlusLabels();
    void transitSceneSkillLevelUp();
    void playSkillLevelUp();
    void onSkillLevelUpEnded();
    void playPowerUp(float delay);
    void attachPowerUp();
    void onSkillEffectFinished(engine::Node* effect);
    const lib::orm::VUnitCompositeUnitStatus* row(std::size_t k) const;
    const lib::orm::VUnitCompositeUnitStatus* finalRow() const;
    const lib::orm::VUnitCompositeUnitStatus* afterFinalRow() const;
    int32_t levelsGained() const;
    unsigned levelMax() const;
    unsigned levelFactor() const;

    E_Phase phase_ = E_Phase::Created;
    int32_t levelUps_ = 0;
    int32_t skillLevelUpsLeft_ = 0;
    int32_t skillLevelUpsShown_ = 0;
    int32_t skillLevel_ = 0;
    bool noLevelUp_ = false;
    bool skillPhaseStarted_ = false;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Node> baseBefore_;
    engine::RefPtr<engine::TimelineManager> baseManager_;
    engine::RefPtr<engine::Node> baseAfter_;
    engine::RefPtr<engine::Node> skillEffect_;
    engine::RefPtr<engine::Sprite> window_;
    engine::RefPtr<engine::Sprite> greatSuccess_;
    engine::RefPtr<lib::extension::CustomGauge> gauge_;
    WindowLabels labels_;
};

} // namespace reversi::scene::frame::contents::unit::parts
