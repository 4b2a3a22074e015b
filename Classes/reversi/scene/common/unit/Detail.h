#pragma once
// The full-screen card of one unit that the unit screens, the lottery, the new-arrival modal and the quest
// result show: the unit's picture over its element's effects, its status, skill, leader skill and
// abilities, and buttons whose handlers the owning screen installs. A favourite setting changed while a unit
// was shown is sent when the card moves on to another unit or leaves the stage, once per unit and only
// when the setting really differs from what it was (the server can only flip it).
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/PrepareData.h"
#include "reversi/scene/common/unit/UnitSprite.h"
#include "reversi/scene/frame/contents/unit/BaseUnit.h"
#include "reversi/unit/ViewUnit.h"

namespace reversi::scene::common::unit {

class Detail : public frame::contents::unit::BaseUnit {
public:
    using Listener = engine::ui::Widget::TouchEventListener;
    enum class E_TaskId : int32_t { Idle = 0, DetailTextOpen = 1 };

    static constexpr const char* LAYOUT_FILE = "ui/SYS_UI/SYS_UI_unit_detail.json";
    static constexpr const char* EFFECT_DIRECTORY = "ui/unit_details/Published-iOS/";
    static constexpr const char* FAVORITE_CATEGORY = "unit/deck/favorite";
    static constexpr const char* FAVORITE_PARAMETER = "favorite_t_player_unit_id_list";
    static constexpr const char* FAVORITE_ON_TEXT = "お気に入り登録";
    static constexpr const char* FAVORITE_OFF_TEXT = "お気に入り解除";
    static constexpr const char* NO_TEXT = "－";
    static constexpr int Z_UNIT = -800;
    static constexpr int Z_SHADOW = -1100;
    static constexpr int Z_CIRCLE = -1000;
    static constexpr int Z_FRONT = -700;
    static constexpr int Z_REAR = -900;
    static constexpr int RARITY_STARS = 6;

    // The card's input: it owns the unit shown; the other fields are the caller's.
    class DetailPrepareData : public PrepareData {
    public:
        int32_t first = 0;
        int32_t second = 0;
        std::unique_ptr<reversi::unit::ViewUnit> unit;
        std::vector<uint32_t> unitIds;
        int32_t action = 42;
        int32_t fromAction = 42;
    };

    static Detail* create();
    static engine::Scene* scene();

    void prepare(std::unique_ptr<PrepareData> data) override;
    using BaseUnit::prepare;
    void onEnter() override;
    void onExit() override;
    void getTexturePaths() override;
    void postHttp() override { finishPostHttp(true); }
    // Shows another unit in the same card.
    virtual void ReloadUnit(std::unique_ptr<PrepareData> data);

    void reload();
    void loadTitle();
    void loadWindow();
    void loadUnitParam();
    void loadSkill();
    void loadLeaderSkill();
    void loadAbility(const reversi::unit::MasterAbility* ability, int number);
    void loadUnitSprite();
    void loadParticle();
    void loadDetail();

    void setButtonDetailTouchEventListner(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void callbackDetailDialog(engine::Node*, void*);
    void setDetailButtonTouchEnabled(bool enabled);
    bool isDetailButtonTouchEnabled() const;
    void setButtonBackTouchEventListner(Listener listener);
    void setCompositionButtonEnable(bool enabled);
    void setButtonCompositionTouchEventListner(Listener listener);
    void setEvolutionButtonEnable(bool enabled);
    void setButtonEvolutionTouchEventListner(Listener listener);
    void setFavoriteButtonEnable(bool enabled);
    void setButtonFavoriteTouchEventListner(Listener listener);
    // The favourite button and label show the unit's flag, and the notice of the change flashes.
    void switchFavoriteButtonLabel(const reversi::unit::ViewUnit* unit);
    void favoriteFaceout();
    void visibleGetNewLabel(bool visible);
    bool hasVisibileGetNewLabel() const;
    bool isTouchedWidgetRect(const std::string& name, const engine::Vec2& point) const;
    void rareTextAnimation(engine::Callback<void()> done = {});
    void nextTask(E_TaskId task) { task_ = task; }
    E_TaskId getTask() const { return task_; }

    // Set by the owning screen when it toggles the shown unit's favourite setting.
    void setFavoriteChanged(bool changed) { favoriteChanged_ = changed; }
    bool isFavoriteChanged() const { return favoriteChanged_; }
    const reversi::unit::ViewUnit* getUnit() const { return unit_; }
    engine::ui::Widget* getLayout() const { return root_.get(); }
    UnitSprite* getUnitSprite() const { return unitSprite_.get(); }

    void onHttpCallbackFavoriteList(engine::network::HttpClient* client, engine::network::HttpResponse* response);

    const char* typeName() const override { return "Detail"; }

protected:
    ~Detail() override = default;
    engine::ui::Widget* widget(const std::string& name) const;

private:
    void setText(const std::string& name, const std::string& text) const;
    void takeUnit(std::unique_ptr<PrepareData> data);
    // The favourite button and label show the unit's flag.
    void showFavoriteState(const reversi::unit::ViewUnit* unit);
    // Posts the shown unit's favourite setting when it differs from the one it was shown with.
    void postFavoriteIfChanged();
    void removeParticles();
    void installOrDim(const char* name, bool usable, Listener listener);

    const reversi::unit::ViewUnit* unit_ = nullptr;
    bool favoriteChanged_ = false;
    bool favoriteShown_ = false;
    engine::RefPtr<engine::ui::Widget> root_;
    engine::RefPtr<UnitSprite> unitSprite_;
    engine::RefPtr<engine::Sprite> shadow_;
    engine::RefPtr<engine::Node> circle_;
    engine::RefPtr<engine::Node> front_;
    engine::RefPtr<engine::Node> rear_;
    E_TaskId task_ = E_TaskId::Idle;
};

} // namespace reversi::scene::common::unit
