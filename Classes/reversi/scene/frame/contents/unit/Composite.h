#pragma once
// The fusion page: up to ten material units are fed into one base unit. Before anything is sent it shows
// what the fusion will give (fee, experience, level, status gains, a skill chance); the server does the
// fusion, and the result animation plays over the page before it shows the fused base. Base and materials
// are chosen on the unit list, which this page reaches through the frame; once the page has begun to leave,
// further taps and the back key do nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/material/Material.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/unit/BaseUnit.h"

namespace lib::orm {
class MUnitMain;
}

namespace reversi::scene::frame::contents::unit {

namespace parts {
class CompositeAnimation;
}

class Composite : public BaseUnit {
public:
    class CompositePrepareData : public PrepareData {
    public:
        int32_t action = Action::NONE;
        int32_t fromAction = Action::NONE;
        // The base first (0 = none), then the materials in slot order.
        std::vector<uint32_t> unitIds;
    };

    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_composition_2.json";
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/composition/";
    static constexpr const char* EFFECT_DIRECTORY = "ui/evolution/Published-iOS/";
    static constexpr const char* EMPTY_SLOT_IMAGE = "ui/SYS_UI/2015/material_empty.png";
    static constexpr const char* CHOOSE_BASE_TEXT = "ベース選択";
    static constexpr const char* RARE_MATERIAL_TEXT = "本当に合成してよろしいですか？";
    static constexpr int32_t MATERIAL_SLOTS = 10;
    // Materials above this rarity are confirmed before the fusion.
    static constexpr unsigned WARNING_RARITY = 2;
    static constexpr int32_t ID_ANIMATION_FINISHED = 1;
    static constexpr int32_t ID_RARITY_WARNING = 2;
    // A unit shown by a long press has closed.
    static constexpr int32_t ID_DETAIL_CLOSED = 3;
    static constexpr int TAG_BUTTON_LOOP = 41045;
    static constexpr int TAG_SLOT_GLOW = 1;
    static constexpr float LONG_PRESS_SECONDS = 0.3f;
    static constexpr float SLIDE_DISTANCE = 800;
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float PULSE_SECONDS = 1.0f / 3;
    static constexpr uint8_t PULSE_OPACITY = 128;
    static constexpr float MATERIAL_SCALE = 0.8f;
    static inline const engine::Color3B DISABLED_TINT{50, 50, 50};
    static inline const engine::Color3B PULSE_COLOR{255, 255, 0};

    static Composite* create();
    bool init() override;
    void prepare(std::unique_ptr<PrepareData> data) override;
    using BaseUnit::prepare;
    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    void responseCallback(engine::Ref* payload) override;
    void callbackCompositionHttpRequest(engine::network::HttpClient* client, engine::network::HttpResponse* response);

    // State, for the tests.
    const std::vector<uint32_t>& getUnitIds() const { return unitIds_; }
    const std::vector<material::Material>& getMaterials() const { return materials_; }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    parts::CompositeAnimation* getAnimation() const { return animation_.get(); }
    bool isLeaving() const { return leaving_; }

protected:
    ~Composite() override;

private:
    // The steps of the page, in CompositePreview.cpp.
    void setCompositionLayout();
    void loadUnitData(uint32_t baseId);
    // The parts of the base's preview: what it is now, the chance of a skill level, the level the fusion
    // would reach (which they return), the experience bars and the status the fusion would add.
    void showBaseStatus(const player::data::unit::UserUnit& base);
    void showSkillChance(const player::data::unit::UserUnit& base);
    unsigned showLevelAfter(const player::data::unit::UserUnit& base, const lib::orm::MUnitMain& master,
                            long long total);
    void showExpBars(const player::data::unit::UserUnit& base, const lib::orm::MUnitMain& master, long long total);
    void showStatusGains(const player::data::unit::UserUnit& base, const lib::orm::MUnitMain& master, unsigned after);
    void loadMaterial();
    void setCompositeStatusAnimation(engine::ui::Widget* widget);
    void pulseClone(engine::ui::Widget* widget);
    void resetPreview();
    bool slotsTakeTouches() const;

    // Touches and leaving, in CompositeTouch.cpp.
    void onBaseTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onMaterialTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onBackTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onCompositionTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void showDetail();
    void openDetail();
    void dropFavoriteMaterials();
    void goBack();
    void leaveFor(int32_t toAction);
    void requestComposition();
    void onAnimationFinished();
    void slide(bool away);

    const player::data::unit::UserUnit* baseUnit() const;
    const CompositePrepareData* input() const { return getPrepareDataAs<CompositePrepareData>(); }

    std::vector<uint32_t> unitIds_;
    std::vector<material::Material> materials_;
    int64_t detailTarget_ = -1;
    bool detailShown_ = false;
    bool touching_ = false;
    bool leaving_ = false;
    bool requesting_ = false;
    bool observing_ = false;
    int32_t selectedSlot_ = 0;
    // The whole width of the yellow bar's picture, once known.
    float yellowWidth_ = -1;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<parts::CompositeAnimation> animation_;
    std::vector<engine::RefPtr<engine::ui::Widget>> pulseClones_;
};

} // namespace reversi::scene::frame::contents::unit
