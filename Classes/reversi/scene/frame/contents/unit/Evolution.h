#pragma once
// The evolution page: one of the player's units beside its evolved form, the materials the evolution uses
// up (each slot grey while too few free copies are owned) and its gold. The evolve button works only when
// the evolution is possible; the server evolves the unit, the evolution animation plays, and the evolved
// unit is shown before the page leads back to the evolution base list. Once the page has begun to leave,
// or while the commit is out, taps and the back key do nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "lib/orm/MUnitEvolutionMain.h"
#include "lib/orm/MUnitEvolutionMaterial.h"
#include "reversi/player/data/unit/UnitPossesion.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/frame/contents/unit/BaseUnit.h"

namespace reversi::scene::frame::contents::unit {

class Evolution : public BaseUnit {
public:
    class PrepareData : public scene::PrepareData {
    public:
        int32_t action = Action::UNIT_EVOLUTION;
        int32_t fromAction = Action::NONE;
        uint32_t baseId = 0;
    };

    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_evolution.json";
    static constexpr const char* EFFECT_DIRECTORY = "ui/evolution/Published-iOS/";
    static constexpr const char* COVER_IMAGE = "ui/SYS_UI/2015/material_cover.png";
    static constexpr const char* EMPTY_IMAGE = "ui/SYS_UI/2015/material_empty.png";
    static constexpr const char* COUNT_FONT = "ui/SYS_UI/2015/number_white_edge.fnt";
    static constexpr const char* NO_ABILITY_TEXT = "ー";
    static constexpr unsigned ROUTE = 1;
    static constexpr int32_t MATERIAL_SLOTS = 5;
    static constexpr int32_t ID_ANIMATION_FINISHED = 1;
    static constexpr int32_t ID_DETAIL_CLOSED = 2;
    static constexpr int32_t ID_EVOLVED_CLOSED = 3;
    static constexpr int TAG_MATERIAL_PICTURE = 7;
    static constexpr float MATERIAL_SCALE = 0.8f;
    static constexpr float COUNT_Y = -45;
    static constexpr float SLIDE_DISTANCE = 800;
    static constexpr float SLIDE_SECONDS = 0.2f;
    // A unit's card opens between a fade out and in of this length.
    static constexpr float DETAIL_FADE_SECONDS = 0.3f;

    static Evolution* create();
    void prepare(std::unique_ptr<scene::PrepareData> data) override;
    using BaseUnit::prepare;
    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void responseCallback(engine::Ref* payload) override;
    void onEvolutionResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void runAppearAnimation();

    // State, for the tests.
    engine::ui::Widget* getLayout() const { return root_.get(); }
    const lib::orm::MUnitEvolutionMain* getEvolutionRecord() const { return evolution_; }
    bool canEvolve() const { return canEvolve_; }
    bool isLeaving() const { return leaving_; }
    bool isRequesting() const { return requesting_; }

protected:
    ~Evolution() override = default;

private:
    // The panels, in EvolutionPanels.cpp.
    void loadBasePanel();
    void loadEvolvedPanel();
    void loadEvolutionMaterialInfo();
    void loadUnitMaterial(int32_t slot, const lib::orm::MUnitEvolutionMaterial* material, unsigned needed);
    void setEvolveButton();

    void onEvolve();
    void onBack();
    void onImageTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onMaterialTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void showOwnedDetail();
    void showMasterDetail(unsigned masterId, int32_t notificationId);
    void onNotification(engine::Ref* payload);
    void onAnimationFinished();
    void leaveTo(int32_t toAction, int32_t fromAction, bool withBase);
    void slide(bool out);
    void setPageTouches(bool enabled);
    const player::data::unit::UserUnit* baseUnit() const;

    uint32_t baseId_ = 0;
    unsigned touchedMasterId_ = 0;
    const lib::orm::MUnitEvolutionMain* evolution_ = nullptr;
    std::vector<const lib::orm::MUnitEvolutionMaterial*> materials_;
    std::unique_ptr<player::data::unit::UnitPossesion> possession_;
    engine::RefPtr<engine::ui::Widget> root_;
    bool canEvolve_ = false;
    bool leaving_ = false;
    bool requesting_ = false;
    bool observing_ = false;
};

} // namespace reversi::scene::frame::contents::unit
