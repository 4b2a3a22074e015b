/*
 * Keeps one unit on a full-screen card and sends its favourite setting when the card lets go of
 * it. takeUnit sets the unit and the favourite flag to compare with; onEnter builds the layout and
 * fills it, and ReloadUnit fills it again for another unit. ReloadUnit and onExit both begin with
 * postFavoriteIfChanged, which needs the old unit. Widgets are looked up by name at each use, so
 * until the layout is loaded the setters for buttons and labels change nothing.
 */
#include "reversi/scene/common/unit/Detail.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DetailDialog.h"

namespace reversi::scene::common::unit {

namespace {
constexpr float NOTICE_FADE_SECONDS = 0.5f;
constexpr float NOTICE_SHOWN_SECONDS = 1.5f;
constexpr int LEFT_ALIGNED = 0;
} // namespace

Detail* Detail::create() { return engine::makeAutoreleased<Detail>(); }

engine::Scene* Detail::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (Detail* layer = create()) scene->addChild(layer);
    return scene;
}

// unit_ only points into the prepare data, which moves into the base scene, so it has to be set
// anew whenever the data changes. Data of another type or without a unit leaves unit_ null and
// favoriteShown_ false.
void Detail::takeUnit(std::unique_ptr<PrepareData> data) {
    BaseUnit::prepare(std::move(data));
    const auto* detail = getPrepareDataAs<DetailPrepareData>();
    unit_ = detail ? detail->unit.get() : nullptr;
    favoriteShown_ = unit_ && unit_->isFavorite();
    favoriteChanged_ = false;
}

void Detail::prepare(std::unique_ptr<PrepareData> data) { takeUnit(std::move(data)); }

engine::ui::Widget* Detail::widget(const std::string& name) const {
    return root_ ? findWidget(root_.get(), name) : nullptr;
}

// The name may belong to a plain or a bitmap label; another kind of widget, or none, is ignored.
void Detail::setText(const std::string& name, const std::string& text) const {
    engine::ui::Widget* found = widget(name);
    if (auto* label = dynamic_cast<engine::ui::Text*>(found))
        label->setText(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found))
        bitmap->setText(text);
}

void Detail::getTexturePaths() {
    for (const std::string& path : lib::extension::ui::UILoader::GetUITexturePaths(LAYOUT_FILE)) addTexturePath(path);
}

void Detail::onEnter() {
    BaseUnit::onEnter();
    // A later entry keeps the loaded layout and just fills it again. If loading fails, root_ stays
    // null and the next entry tries once more.
    if (!root_) {
        root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
        if (!root_) return;
        addWidget(root_.get());
        lib::extension::util::updateWidgetLabelFontForGame(root_.get(), true, true, false);
    }
    switchFavoriteButtonLabel(unit_);
    loadTitle();
    loadDetail();
    removeParticles();
    loadParticle();
    reload();
    visibleGetNewLabel(false);
}

void Detail::onExit() {
    postFavoriteIfChanged();
    BaseUnit::onExit();
}

void Detail::ReloadUnit(std::unique_ptr<PrepareData> data) {
    // This must come before takeUnit, which overwrites unit_ and favoriteShown_ with the values of
    // the new unit.
    postFavoriteIfChanged();
    takeUnit(std::move(data));
    // Another unit: its flag is shown, and nothing was changed that a notice would tell.
    showFavoriteState(unit_);
    if (engine::ui::Widget* notice = widget("window_lock")) {
        notice->stopAllActions();
        notice->setVisible(false);
    }
    removeParticles();
    loadParticle();
    reload();
    visibleGetNewLabel(false);
}

void Detail::postFavoriteIfChanged() {
    // The flags themselves are compared, not favoriteChanged_: a setting switched on and off again
    // ends equal and sends nothing, while one left on sends the unit's id.
    if (!unit_ || unit_->isFavorite() == favoriteShown_) return;
    // Sent once: the setting the server now holds is the one shown.
    favoriteShown_ = unit_->isFavorite();
    favoriteChanged_ = false;
    // The callback keeps the card alive until the answer has been handled.
    lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
        FAVORITE_CATEGORY, {this, &Detail::onHttpCallbackFavoriteList},
        {{FAVORITE_PARAMETER, std::to_string(unit_->getTPlayerUnitId())}});
}

void Detail::onHttpCallbackFavoriteList(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    responseHandling(response, {}, true, true, true);
}

void Detail::setButtonDetailTouchEventListner(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || !unit_) return;
    // The card takes no touches while the dialog is open; callbackDetailDialog gives them back and
    // returns the task to Idle. The callback is weak, so the dialog does not keep the card alive.
    nextTask(E_TaskId::DetailTextOpen);
    setTouchEnabled(false);
    dialog::DetailDialog* dialog = dialog::DetailDialog::create();
    dialog->show(unit_->getName());
    if (unit_->getMasterUnit()) dialog->setContentText(unit_->getMasterUnit()->getDescription(), LEFT_ALIGNED);
    dialog->setCallback(AbstractBaseScene::Selector::weak(this, &Detail::callbackDetailDialog));
    showDialog(dialog, getDialogParent());
    playDecisionSound();
}

void Detail::callbackDetailDialog(engine::Node*, void*) {
    nextTask(E_TaskId::Idle);
    setTouchEnabled(true);
}

void Detail::setDetailButtonTouchEnabled(bool enabled) {
    if (engine::ui::Widget* button = widget("detail")) button->setTouchEnabled(enabled);
}

bool Detail::isDetailButtonTouchEnabled() const {
    engine::ui::Widget* button = widget("detail");
    return button && button->isTouchEnabled();
}

void Detail::setButtonBackTouchEventListner(Listener listener) {
    for (const char* name : {"button_back", "panel_back"})
        if (engine::ui::Widget* back = widget(name)) {
            // showFavoriteState may have switched panel_back off, so touch is turned on here as
            // well. The listener is not moved, since both widgets need it.
            back->setTouchEnabled(true);
            back->addTouchEventListener(listener);
        }
}

// An unusable button stays visible but dimmed, and it gets an empty listener in place of the
// caller's.
void Detail::installOrDim(const char* name, bool usable, Listener listener) {
    engine::ui::Widget* button = widget(name);
    if (!button) return;
    button->setBright(usable);
    button->setTouchEnabled(usable);
    button->addTouchEventListener(usable ? std::move(listener) : Listener{});
}

// Takes the button off the screen altogether, whereas installOrDim leaves it visible.
void Detail::setCompositionButtonEnable(bool enabled) {
    if (engine::ui::Widget* button = widget("button_composition")) {
        button->setVisible(enabled);
        button->setEnabled(enabled);
    }
}

void Detail::setButtonCompositionTouchEventListner(Listener listener) {
    // Either kind of growth is enough: a unit at level 50 of 50 with its skill at 3 of 10 keeps
    // the button usable. Missing master data counts as no growth, and without a unit the button is
    // dimmed.
    bool grows = false;
    if (unit_) {
        const reversi::unit::MasterUnitMain* master = unit_->getMasterUnit();
        const reversi::unit::MasterSkill* skill = unit_->getMasterSkill();
        grows = (master && unit_->getLevel() < master->getLevelMax()) ||
                (skill && unit_->getSkillLevel() < skill->getLevelMax());
    }
    installOrDim("button_composition", grows, std::move(listener));
}

void Detail::setEvolutionButtonEnable(bool enabled) {
    // As the fusion button: a button that does nothing is not shown.
    if (engine::ui::Widget* button = widget("button_evolution")) {
        button->setVisible(enabled);
        button->setEnabled(enabled);
    }
}

// Enabling also shows window_lock, which setButtonFavoriteTouchEventListner hides again, so the
// order of the two calls decides whether the notice is seen.
void Detail::setFavoriteButtonEnable(bool enabled) {
    for (const char* name : {"favorite", "window_lock", "label_favorite"})
        if (engine::ui::Widget* shown = widget(name)) shown->setVisible(enabled);
    if (engine::ui::Widget* favorite = widget("favorite")) favorite->setTouchEnabled(enabled);
}

void Detail::setButtonFavoriteTouchEventListner(Listener listener) {
    if (engine::ui::Widget* favorite = widget("favorite")) {
        favorite->setTouchEnabled(true);
        favorite->addTouchEventListener(std::move(listener));
    }
    if (engine::ui::Widget* notice = widget("window_lock")) notice->setVisible(false);
}

// Touch on both widgets is held off here; favoriteFaceout turns it on again, as do the setters
// that install their listeners.
void Detail::showFavoriteState(const reversi::unit::ViewUnit* unit) {
    if (!unit) return;
    if (engine::ui::Widget* favorite = widget("favorite")) favorite->setBright(unit->isFavorite());
    setText("label_favorite", unit->isFavorite() ? FAVORITE_ON_TEXT : FAVORITE_OFF_TEXT);
    for (const char* name : {"favorite", "panel_back"})
        if (engine::ui::Widget* blocked = widget(name)) blocked->setTouchEnabled(false);
}

void Detail::switchFavoriteButtonLabel(const reversi::unit::ViewUnit* unit) {
    if (!unit) return;
    showFavoriteState(unit);
    engine::ui::Widget* notice = widget("window_lock");
    if (!notice) return;
    // A notice still running from an earlier change would otherwise call favoriteFaceout in the
    // middle of this one.
    notice->stopAllActions();
    notice->setVisible(true);
    notice->setOpacity(0);
    // Fading in for 0.5 s and standing for 1.5 s puts favoriteFaceout 2 s after the start, and its
    // fade takes another 0.5 s. The opacity of 0 set above lets the notice rise from nothing.
    notice->runAction(engine::Sequence::create(
        engine::FadeIn::create(NOTICE_FADE_SECONDS), engine::DelayTime::create(NOTICE_SHOWN_SECONDS),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &Detail::favoriteFaceout))));
}

void Detail::favoriteFaceout() {
    if (engine::ui::Widget* notice = widget("window_lock"))
        notice->runAction(engine::FadeOut::create(NOTICE_FADE_SECONDS));
    // Touch comes back as the fade out begins, not when it ends.
    for (const char* name : {"favorite", "panel_back"})
        if (engine::ui::Widget* freed = widget(name)) freed->setTouchEnabled(true);
}

void Detail::visibleGetNewLabel(bool visible) {
    if (engine::ui::Widget* label = widget("label_used_unit")) label->setVisible(visible);
}

bool Detail::hasVisibileGetNewLabel() const {
    engine::ui::Widget* label = widget("label_used_unit");
    return label && label->isVisible();
}

bool Detail::isTouchedWidgetRect(const std::string& name, const engine::Vec2& point) const {
    engine::ui::Widget* found = widget(name);
    if (!found) return false;
    // The world position is taken as the widget's middle and scaling is not counted: a 40 by 20
    // widget at (100, 50) covers x from 80 to 120 and y from 40 to 60. A widget anchored elsewhere
    // would be tested against a shifted area.
    const engine::Size size = found->getContentSize();
    const engine::Vec2 at = found->getWorldPosition();
    return engine::Rect{{at.x - size.width / 2, at.y - size.height / 2}, size}.contains(point);
}

} // namespace reversi::scene::common::unit
