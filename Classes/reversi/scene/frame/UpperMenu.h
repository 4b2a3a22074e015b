#pragma once
// The header of the main-menu frame: the player's name, level and experience to the next level, stamina
// with the countdown to the next point (counted on the client, see LifeRecovery), jewels, gold and partner
// points, and the jewels that fly in when some are gained. One header serves the whole run; each frame
// adds it and it moves along.
#include <cstdint>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/frame/LifeRecovery.h"

namespace lib::orm {
class VPlayerMain;
}

namespace reversi::scene::frame {

class UpperMenu : public AbstractBaseScene {
public:
    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_header.json";
    static constexpr const char* OVER_MAX_EFFECT_DIRECTORY = "ui/header/Published-iOS/";
    static constexpr const char* OVER_MAX_EFFECT_FILE = "1.ccbi";
    static constexpr const char* JEWEL_PARTICLE_FILE = "ui/particle/jewel/1.plist";
    static constexpr float HEIGHT = 118;
    static constexpr int TOUCH_PRIORITY = -1;
    static constexpr int TAG_JEWEL_PARTICLE = 99999;
    static constexpr float JEWEL_FLIGHT_SECONDS = 1.5f;
    static constexpr float COUNTDOWN_FADE_SECONDS = 1;

    // The one header, made on first use and kept for the run.
    static UpperMenu* getInstance();
    // Drops the one header (tests).
    static void Destroy();
    static UpperMenu* create();
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch& touch) override;

    void setSchedule(bool scheduled);
    // The values of `player` (the game data's current player for `updateMenu`).
    void changeParameter(const lib::orm::VPlayerMain* player);
    void updateMenu();
    // The extra argument that some callers pass (an animation wish) is accepted and not read.
    void changeJewel(const lib::orm::VPlayerMain* player, bool animate = false);
    void changeGold(const lib::orm::VPlayerMain* player, bool animate = false);
    void changePartnerPoint(const lib::orm::VPlayerMain* player);
    void changeNickName(const lib::orm::VPlayerMain* player);
    void changeLevel(const lib::orm::VPlayerMain* player);
    void changeLifePoint(const lib::orm::VPlayerMain* player, bool animate = false);
    void createJewelGetParticleAnimation(const engine::Vec2& point);
    void removeJewelParticleAnimation();
    void areaTouchEventListener(engine::Ref*, engine::ui::E_TouchEventType) {}

    int32_t getLifeShown() const { return recovery_.getLife(); }
    engine::ui::Widget* getRootWidgetOfHeader() const { return root_.get(); }
    bool isScheduled() const { return scheduled_; }

    // The experience gauge between the levels' thresholds in whole percent; full when they are equal.
    static int32_t ExpPercent(int64_t exp, int64_t levelExp, int64_t nextLevelExp);

    const char* typeName() const override { return "UpperMenu"; }

    UpperMenu() = default;

protected:
    ~UpperMenu() override = default;

private:
    // At the top of the design screen as it is now.
    void placeAtTop();
    engine::ui::Widget* widget(const char* name) const;
    void setText(const char* name, const std::string& text) const;
    void setPercent(const char* name, int32_t percent) const;
    void showLife(int32_t life, int32_t max) const;
    void showOverMaxEffect(int32_t life, int32_t max);
    void finishJewelFlight();

    engine::RefPtr<engine::Node> overMaxEffect_;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::WeakPtr<engine::ui::Widget> header_;
    LifeRecovery recovery_;
    bool scheduled_ = false;
};

} // namespace reversi::scene::frame
