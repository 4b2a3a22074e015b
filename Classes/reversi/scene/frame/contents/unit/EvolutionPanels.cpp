// The evolution page's panels: the base as it is, the evolved unit as it will start, the material slots
// with the copies owned, and the evolve button; the touches that show a unit's card.
#include <fmt/format.h>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/extension/util/TextUtil.h"
#include "reversi/evolution/data/MaterialSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/Evolution.h"
#include "reversi/scene/frame/contents/unit/parts/UnitPiece.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/ViewUnitConverterSingleton.h"

namespace reversi::scene::frame::contents::unit {

using player::data::unit::E_Possession_Status;
using player::data::unit::UnitSingleton;

namespace {

// The layout numbers its star pictures image_rarity_1 up to this value.
constexpr int RARITY_STARS = 6;
// Ability slots count from 1, both in the widget names and in GetMasterAbility.
constexpr int ABILITY_SLOTS = 2;

// Writes to either kind of label, so callers need not know which one the layout uses for a name. A
// missing widget fails both casts and is skipped, which lets a layout leave labels out.
void setText(engine::ui::Widget* panel, const std::string& name, const std::string& text) {
    engine::ui::Widget* widget = findWidget(panel, name);
    if (auto* plain = dynamic_cast<engine::ui::Text*>(widget)) plain->setText(text);
    if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(widget)) bitmap->setText(text);
}

// The master's status, rarity, element and abilities, shared by both panels.
void fillMasterPart(engine::ui::Widget* panel, const reversi::unit::MasterUnitMain& master) {
    // These are the values of the master record. loadBasePanel runs this first and then overwrites
    // the race and cost with those of the owned unit, so the order of the two matters.
    setText(panel, "label_unit_name", master.getName());
    setText(panel, "label_race", master.GetRaceName());
    setText(panel, "label_unit_no", std::to_string(master.getMUnitMainId()));
    setText(panel, "label_cost_value", std::to_string(master.getCost()));
    setText(panel, "label_unit_max_level", std::to_string(master.getLevelMax()));
    if (auto* element = findWidget<engine::ui::ImageView>(panel, "image_element"))
        element->loadTexture(UnitSingleton::GetUnitElementIconImageByElementType(master.getElement()));
    // Each star is set explicitly, shown or hidden: rarity 4 shows stars 1 to 4 and hides 5 and 6.
    for (int star = 1; star <= RARITY_STARS; ++star)
        if (engine::ui::Widget* image = findWidget(panel, fmt::format("image_rarity_{}", star)))
            image->setVisible(master.getRarity() >= static_cast<unsigned>(star));
    for (int slot = 1; slot <= ABILITY_SLOTS; ++slot) {
        const reversi::unit::MasterAbility* ability = master.GetMasterAbility(static_cast<unsigned>(slot));
        // An empty slot keeps its line, with the placeholder text as the name and the icon hidden.
        setText(panel, fmt::format("label_ability_name_{}", slot),
                ability ? ability->getName() : Evolution::NO_ABILITY_TEXT);
        if (auto* icon = findWidget<engine::ui::ImageView>(panel, fmt::format("image_ability_{}", slot))) {
            icon->setVisible(ability != nullptr);
            if (ability) icon->loadTexture(ability->GetAbilityIconImagePath());
        }
    }
}

} // namespace

void Evolution::loadBasePanel() {
    engine::ui::Widget* panel = findWidget(root_.get(), "panel_base_unit");
    const auto* base = baseUnit();
    // Without the panel, the unit or its master record, the panel keeps what the layout file gave
    // it.
    if (!panel || !base || !base->getMasterUnit()) return;
    fillMasterPart(panel, *base->getMasterUnit());
    // Replaces the master's race name with the one the owned unit gives.
    setText(panel, "label_race", base->GetRaceName());
    if (auto* image = findWidget<engine::ui::ImageView>(panel, "image_unit")) {
        // The picture is asked for by the owned unit's id, where the evolved panel has only a
        // master id to go by.
        image->loadTexture(UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(baseId_, "element"));
        image->setTag(static_cast<int>(baseId_));
        image->setTouchEnabled(true);
        image->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Evolution::onImageTouched));
    }
    setText(panel, "label_level_value",
            parts::UnitPiece::levelText(static_cast<int>(base->getLevel()), static_cast<int>(base->getLevelMax())));
    setText(panel, "label_hp_value", std::to_string(base->getHp()));
    setText(panel, "label_attack_value", std::to_string(base->getAttack()));
    setText(panel, "label_recovery_value", std::to_string(base->getRecovery()));
    // Replaces the master's cost written by fillMasterPart.
    setText(panel, "label_cost_value", std::to_string(base->getCost()));
    setText(panel, "label_exp_value", std::to_string(base->getExp()));
    setText(panel, "label_next_level_value", lib::extension::util::GetExpToNextLevelStr(base->GetExpToNextLevel()));
    // The rate is a fraction and the bar takes percent, so 0.25 fills a quarter as 25.
    if (auto* bar = findWidget<engine::ui::LoadingBar>(panel, "bar_unit_exp"))
        bar->setPercent(base->GetExpRateToNextLevel() * 100);
}

// Needs evolution_ and canEvolve_ from onEnter. The evolved unit is not owned yet, so its values
// come from the master record and its experience from fixed texts.
void Evolution::loadEvolvedPanel() {
    engine::ui::Widget* panel = findWidget(root_.get(), "panel_evolved_unit");
    const auto* master =
        evolution_ ? reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(evolution_->getEvolvedUnitId())
                   : nullptr;
    if (!panel || !master) return;
    if (engine::Node* glow = lib::extension::util::readCCBI(EFFECT_DIRECTORY, "window_glow_loop1.ccbi")) {
        const engine::Size size = panel->getContentSize();
        // Centred on the panel, and added with a negative order so that it is drawn behind the
        // labels and the picture.
        glow->setPosition({size.width / 2, size.height / 2});
        panel->addChild(glow, -1);
    }
    fillMasterPart(panel, *master);
    auto* image = findWidget<engine::ui::ImageView>(panel, "image_unit");
    if (image) {
        image->loadTexture(
            UnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(master->getMUnitMainId(), "element"));
        // The tag carries the master id to onImageTouched, which opens the card from it.
        image->setTag(static_cast<int>(master->getMUnitMainId()));
        image->setTouchEnabled(true);
        image->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Evolution::onImageTouched));
    }
    setText(panel, "label_level_value", "l1");
    // The picture and the level turn grey while the evolution is not possible; the other labels
    // keep their colour.
    if (!canEvolve_) {
        if (image) image->getVirtualRenderer()->setColor(parts::UnitPiece::GRAY_COLOR);
        if (engine::ui::Widget* level = findWidget(panel, "label_level_value"))
            level->getVirtualRenderer()->setColor(parts::UnitPiece::GRAY_COLOR);
    }
    setText(panel, "label_hp_value", std::to_string(master->getHp()));
    setText(panel, "label_attack_value", std::to_string(master->getAttack()));
    setText(panel, "label_recovery_value", std::to_string(master->getRecovery()));
    setText(panel, "label_exp_value", "0");
    setText(panel, "label_next_level_value", "-");
    // A freshly evolved unit has no experience, so the bar starts empty.
    if (auto* bar = findWidget<engine::ui::LoadingBar>(panel, "bar_unit_exp")) bar->setPercent(0);
}

// Walks the material list once and gives each slot its record together with the number of free
// copies that slot requires.
void Evolution::loadEvolutionMaterialInfo() {
    engine::ui::Widget* panel = findWidget(root_.get(), "panel_base_unit");
    if (!panel) return;
    // No materials, which includes a base without an evolution: each slot gets the cover picture.
    if (materials_.empty()) {
        for (int32_t slot = 1; slot <= MATERIAL_SLOTS; ++slot)
            if (auto* image = findWidget<engine::ui::ImageView>(panel, fmt::format("material_{}", slot)))
                image->loadTexture(COVER_IMAGE);
        return;
    }
    unsigned running = 0;
    unsigned previous = 0;
    // Records past the last slot are not shown.
    for (std::size_t i = 0; i < materials_.size() && i < static_cast<std::size_t>(MATERIAL_SLOTS); ++i) {
        const lib::orm::MUnitEvolutionMaterial* material = materials_[i];
        const unsigned id = material ? material->getObjectId() : 0;
        // Counts how many slots in a row ask for the same unit. Ids 7, 7, 9 give 1, 2, 1, so with
        // a single free copy of 7 the first slot is lit and the second grey. Only the slot just
        // before is compared, so the count starts over whenever the id changes.
        running = i > 0 && id == previous ? running + 1 : 1;
        previous = id;
        loadUnitMaterial(static_cast<int32_t>(i) + 1, material, running);
    }
}

// Draws one slot. `needed` is how many free copies must exist for this slot to be met, counting
// the equal slots before it, not just this slot's own share.
void Evolution::loadUnitMaterial(int32_t slot, const lib::orm::MUnitEvolutionMaterial* material, unsigned needed) {
    auto* image =
        findWidget<engine::ui::ImageView>(findWidget(root_.get(), "panel_base_unit"), fmt::format("material_{}", slot));
    if (!image) return;
    // A record with no type, id or number asks for nothing, so its slot is covered like an unused
    // one.
    if (!material || material->getObjectType() == 0 || material->getObjectId() == 0 || material->getObjectNum() == 0) {
        image->loadTexture(COVER_IMAGE);
        return;
    }
    image->loadTexture(EMPTY_IMAGE);
    // Takes away the picture of an earlier load, so that filling a slot again does not stack two.
    image->removeChildByTag(TAG_MATERIAL_PICTURE);
    constexpr auto UNIT = static_cast<unsigned>(evolution::data::E_MaterialObjectType::Unit);
    // Materials of another kind than units keep the empty frame, with no picture, count or touch.
    if (material->getObjectType() != UNIT) return;
    const unsigned id = material->getObjectId();
    auto* picture =
        engine::ui::ImageView::create(UnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(id, "element"));
    if (!picture) return;
    const engine::Size frame = image->getContentSize();
    picture->setScale(MATERIAL_SCALE);
    // Centres the picture in its frame, at 0.8 of its own size.
    picture->setPosition({frame.width / 2, frame.height / 2});
    picture->setTag(static_cast<int>(id));
    picture->setTouchEnabled(true);
    picture->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Evolution::onMaterialTouched));
    image->addChild(picture, 1, TAG_MATERIAL_PICTURE);
    const auto* base = baseUnit();
    const unsigned owned = possession_->GetPossesionNum(id, E_Possession_Status::All);
    // The base cannot be fed to itself, so it is left out of the free copies. With three copies
    // owned, one of them the base and the others free, the label counts three but only two are
    // available.
    const unsigned free =
        base ? possession_->GetFreeNumBesides(id, *base) : possession_->GetPossesionNum(id, E_Possession_Status::Free);
    const unsigned kept = possession_->GetPossesionNum(id, E_Possession_Status::Kept);
    const engine::Size size = picture->getContentSize();
    if (auto* count = engine::ui::TextBMFont::create(fmt::format("{}t", owned), COUNT_FONT)) {
        // The label is a child of the picture and shrinks with it, so the 45 below the centre
        // becomes 36 on the frame.
        count->setPosition({size.width / 2, size.height / 2 + COUNT_Y});
        picture->addChild(count);
    }
    // Enough free copies: the picture keeps its full colour and gets no mark.
    if (free >= needed) return;
    picture->getVirtualRenderer()->setColor(parts::UnitPiece::GRAY_COLOR);
    // Tells copies that are owned but kept from copies that are lacking. With two needed and one
    // free, one kept copy adds the mark, while none leaves the slot plainly grey.
    if (free + kept >= needed)
        if (auto* used = engine::ui::TextBMFont::create("u", parts::UnitPiece::NUMBER_WHITE_FONT_PATH)) {
            used->setPosition({size.width / 2, size.height / 2});
            used->setName("label_in_use");
            picture->addChild(used);
        }
}

// Gives the button its look for canEvolve_. onEvolve tests the same flag again, so the rule does
// not rest on the button alone.
void Evolution::setEvolveButton() {
    engine::ui::Widget* button = findWidget(root_.get(), "btn_M");
    if (!button) return;
    engine::Node* renderer = button->getVirtualRenderer();
    if (canEvolve_) {
        if (engine::Node* loop = lib::extension::util::readCCBI(EFFECT_DIRECTORY, "button_loop1.ccbi")) {
            const engine::Size size = renderer->getContentSize();
            const engine::Vec2 anchor = renderer->getAnchorPoint();
            // The effect hangs on the button's renderer, so it is placed in the renderer's own
            // coordinates: 200 by 80 with anchor 0.5, 0.5 gives 100, 40.
            loop->setPosition({size.width * anchor.x, size.height * anchor.y});
            renderer->addChild(loop, 1);
        }
        return;
    }
    // Stops the button itself from taking touches; the colours below only show it.
    button->setTouchEnabled(false);
    renderer->setColor(parts::UnitPiece::GRAY_COLOR);
    // The caption is a widget of its own, so it has to be greyed separately from the button.
    if (engine::ui::Widget* label = findWidget(root_.get(), "txt_btn"))
        label->getVirtualRenderer()->setColor(parts::UnitPiece::GRAY_COLOR);
}

// Shared by the pictures of both panels: the base opens the card of the owned unit, the evolved
// one a card made from its master record.
void Evolution::onImageTouched(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* image = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != TOUCH_ENDED || !image || leaving_ || requesting_) return;
    playDecisionSound();
    // The sender is recognised by being the base panel's widget, because the two pictures' tags
    // hold different kinds of id and could be equal.
    if (image == findWidget(findWidget(root_.get(), "panel_base_unit"), "image_unit")) {
        fadeOutIn(PageSelector::weak(this, &Evolution::showOwnedDetail), {}, DETAIL_FADE_SECONDS);
        return;
    }
    touchedMasterId_ = static_cast<unsigned>(image->getTag());
    // Locked before the fade, because the selector reads touchedMasterId_ only when it runs;
    // another tap in between could change it.
    setPageTouches(false);
    fadeOutIn(PageSelector([this] { showMasterDetail(touchedMasterId_, ID_DETAIL_CLOSED); }), {}, DETAIL_FADE_SECONDS);
}

void Evolution::onMaterialTouched(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* picture = dynamic_cast<engine::ui::Widget*>(sender);
    // Taps are ignored while the page leaves or a commit is out, as for the unit pictures.
    if (type != TOUCH_ENDED || !picture || leaving_ || requesting_) return;
    playDecisionSound();
    touchedMasterId_ = static_cast<unsigned>(picture->getTag());
    setPageTouches(false);
    fadeOutIn(PageSelector([this] { showMasterDetail(touchedMasterId_, ID_DETAIL_CLOSED); }), {}, DETAIL_FADE_SECONDS);
}

// Runs between the fade out and the fade in. If the unit or the card is lacking it can simply
// return, since the tap that led here did not lock the page.
void Evolution::showOwnedDetail() {
    const auto* base = baseUnit();
    auto* detail = base ? lottery::modal::NewArrivalUnit::create() : nullptr;
    if (!detail) return;
    // The card is given both menus here, while showMasterDetail hides them itself.
    detail->generalPrepare(base, getUpperMenu(), getLowerMenu());
    addChild(detail, Z_FADE - 1);
}

// Expects the page to be locked by its caller. On success the lock stays until the card's closing
// notification arrives under `notificationId`.
void Evolution::showMasterDetail(unsigned masterId, int32_t notificationId) {
    const auto* master = reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(masterId);
    auto* detail = master ? lottery::modal::NewArrivalUnit::create() : nullptr;
    // No card means no closing notification, so the page has to be unlocked here or it would stay
    // dead.
    if (!detail) {
        setPageTouches(true);
        return;
    }
    auto data = std::make_unique<lottery::modal::NewArrivalUnit::PrepareData>();
    // There is no owned copy to show, so a unit for display is built from the master record.
    data->unit = reversi::unit::ViewUnitConverterSingleton::GetInstance()->ConvertFromMasterUnit(*master);
    detail->prepare(std::move(data));
    detail->setParentNotificationId(notificationId);
    // Hidden for the time of the card; onNotification shows both again when the card closes.
    for (AbstractBaseScene* menu :
         {static_cast<AbstractBaseScene*>(getUpperMenu()), static_cast<AbstractBaseScene*>(getLowerMenu())})
        if (menu) menu->setVisible(false);
    // Kept one layer below the fade, so the fade in uncovers the card along with the page.
    addChild(detail, Z_FADE - 1);
}

} // namespace reversi::scene::frame::contents::unit
