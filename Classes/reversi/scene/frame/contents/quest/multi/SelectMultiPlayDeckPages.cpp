// The multiplayer deck choice's pages: one page per deck with its units, the sums and leader skill of the
// two leading units of the page shown, the arrows and their glows, and the taps on a unit's picture.
#include <algorithm>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {

using reversi::player::data::deck::DeckSingleton;
constexpr const char* DECK_UNIT = "deck_unit_";
constexpr const char* LIGHT = "light_select_on_";
// The third slot plays no part in a room and is drawn dimmed.
constexpr int32_t DIMMED_SLOT = 3;

std::vector<unsigned> deckIds() {
    std::vector<unsigned> ids;
    for (const auto& [id, deck] : DeckSingleton::GetInstance()->GetAllUserDeck()) ids.push_back(id);
    return ids;
}

} // namespace

void SelectMultiPlayDeck::createDeckPage() {
    if (!root_) return;
    engine::ui::Widget* background = findWidget(root_.get(), "image_deck_bg");
    engine::RefPtr<engine::ui::Widget> panelRoot(engine::ui::LayoutReader::createWidgetFromFile(PANEL));
    if (!background || !panelRoot) return;
    if (scrollView_) scrollView_->removeFromParent();
    const std::vector<unsigned> ids = deckIds();
    const engine::Size pageSize = background->getContentSize();
    const auto pages = static_cast<int>(ids.size());
    container_ = engine::Node::create();
    scrollView_ = lib::extension::view::CustomScrollView::create(pageSize, container_.get());
    scrollView_->setDirection(engine::ext::E_ScrollViewDirection::Horizontal);
    scrollView_->setScrollRate(SCROLL_RATE);
    scrollView_->setIsEnablePaging(true);
    scrollView_->setPageNum(pages);
    pageChanged_ = engine::CallFunc::create(engine::Callback<void()>::weak(this, &SelectMultiPlayDeck::callbackPaging));
    scrollView_->setAfterPageAction(pageChanged_.get());
    scrollView_->setContentSize({pageSize.width * static_cast<float>(std::max(pages, 1)), pageSize.height});
    const engine::Vec2 world = background->getWorldPosition();
    scrollView_->setPosition(convertToNodeSpace({world.x - pageSize.width / 2, world.y - pageSize.height / 2}));
    scrollView_->scheduleUpdate();
    addChild(scrollView_.get());
    for (int page = 1; page <= pages; ++page) {
        scrollView_->setPageSize(page, pageSize);
        engine::ui::Widget* panel = panelRoot->clone();
        panel->setPosition({pageSize.width * (static_cast<float>(page) - 0.5f), pageSize.height / 2});
        container_->addChild(panel);
        for (int32_t slot = 1; slot <= DECK_SLOTS; ++slot) fillSlot(panel, ids[static_cast<size_t>(page - 1)], slot);
    }
    scrollView_->setContentOffset({0, 0});
    // A remembered deck that no longer exists starts on the first page.
    const auto last = std::find(ids.begin(), ids.end(), DeckSingleton::GetLastSelectedDeckId());
    const int startPage = last == ids.end() ? 1 : static_cast<int>(last - ids.begin()) + 1;
    setLabelText(root_.get(), "label_deck_no", std::to_string(startPage));
    container_->setPosition({-pageSize.width * static_cast<float>(startPage - 1), 0});
    callbackPaging();
}

void SelectMultiPlayDeck::fillSlot(engine::ui::Widget* panel, unsigned deckId, int32_t slot) {
    engine::ui::Widget* image = findWidget(panel, DECK_UNIT + std::to_string(slot));
    if (!image) return;
    const player::data::unit::UserUnit* unit = slotUnit(deckId, slot);
    // An emptied slot shows empty and takes no tap.
    image->setVisible(unit != nullptr);
    if (!unit) return;
    if (auto* view = dynamic_cast<engine::ui::ImageView*>(image))
        view->loadTexture(reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
            unit->getMUnitMainId(), "element"));
    const std::string level = SelectAssistor::LevelText(unit->getLevel(), unit->getLevelMax());
    setLabelText(image, "label_unit_level_value_" + std::to_string(slot), level);
    if (slot == DIMMED_SLOT) setLabelText(image, "label_black_level_value", level);
    if (unitRects_.contains(image->getName())) return;
    const engine::Size size = image->getContentSize();
    const engine::Vec2 world = image->getWorldPosition();
    const float raise = (designScreenSize().height - root_->getContentSize().height) / 2;
    unitRects_.emplace(image->getName(),
                       engine::Rect{{world.x - size.width / 2, world.y - size.height / 2 + raise}, size});
}

int32_t SelectMultiPlayDeck::getCurrentPage() const { return scrollView_ ? scrollView_->getCurrentPage() : 1; }

unsigned SelectMultiPlayDeck::currentDeckId() const {
    const std::vector<unsigned> ids = deckIds();
    const int32_t page = getCurrentPage();
    return page >= 1 && static_cast<size_t>(page) <= ids.size() ? ids[static_cast<size_t>(page - 1)] : 0;
}

void SelectMultiPlayDeck::callbackPaging() {
    updatePagingArrow();
    const int32_t page = getCurrentPage();
    const unsigned deckId = currentDeckId();
    int32_t index = 0;
    for (const unsigned id : deckIds())
        if (engine::ui::Widget* light = findWidget(root_.get(), LIGHT + std::to_string(id)))
            light->setVisible(++index == page);
    if (deckId == 0) return;
    DeckSingleton* store = DeckSingleton::GetInstance();
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    setLabelText(root_.get(), "label_deck_no", std::to_string(page));
    setLabelText(root_.get(), "label_sum_cost",
                 std::to_string(store->GetSumMultiDeckUnitCost(deckId)) + "/" +
                     std::to_string(player ? player->getCostCapacity() : 0));
    setLabelText(root_.get(), "label_sum_hp", std::to_string(store->GetSumMultiDeckUnitHp(deckId)));
    setLabelText(root_.get(), "label_sum_recovery", std::to_string(store->GetSumMultiDeckUnitRecovery(deckId)));
    const player::data::unit::UserUnit* leader = slotUnit(deckId, 1);
    const reversi::unit::MasterLeaderSkill* skill = leader ? leader->getMasterLeaderSkill() : nullptr;
    setLabelText(root_.get(), "label_leader_skill", skill ? skill->getName() : NO_SKILL);
    setLabelText(root_.get(), "label_leader_skill_description", skill ? skill->getDescription() : NO_SKILL);
    DeckSingleton::SetLastSelectedDeckId(deckId);
}

void SelectMultiPlayDeck::updatePagingArrow() {
    const int32_t page = getCurrentPage();
    setGlow(true, page != 1);
    setGlow(false, page != LAST_PAGE);
}

void SelectMultiPlayDeck::setGlow(bool left, bool wanted) {
    engine::RefPtr<engine::Node>& glow = left ? glowLeft_ : glowRight_;
    engine::ui::Widget* background = root_ ? findWidget(root_.get(), "image_deck_bg") : nullptr;
    engine::ui::Widget* arrow =
        background ? findWidget(background, left ? "button_arrow_left" : "button_arrow_right") : nullptr;
    if (!wanted) {
        if (glow) glow->removeFromParent();
        glow = nullptr;
        if (arrow) arrow->setVisible(false);
        return;
    }
    if (arrow) arrow->setVisible(true);
    if (glow || !arrow || !arrow->getParent()) return;
    glow = lib::extension::util::readCCBI(GLOW_DIRECTORY, left ? GLOW_LEFT : GLOW_RIGHT);
    if (!glow) return;
    glow->setPosition(arrow->getPosition());
    arrow->getParent()->addChild(glow.get(), arrow->getLocalZOrder() - 1);
}

void SelectMultiPlayDeck::hideGlows(bool forget) {
    for (engine::RefPtr<engine::Node>* glow : {&glowLeft_, &glowRight_}) {
        if (!*glow) continue;
        (*glow)->setVisible(false);
        if (forget) {
            (*glow)->removeFromParent();
            *glow = nullptr;
        }
    }
}

bool SelectMultiPlayDeck::onTouchBegan(engine::Touch& touch) {
    BaseContent::onTouchBegan(touch);
    // The page follows every touch for its drags and taps on the pages, also those no widget took.
    return isTouchEnabled() && isVisible();
}

void SelectMultiPlayDeck::onTouchMoved(engine::Touch& touch) {
    BaseContent::onTouchMoved(touch);
    if (!scrollView_ || !scrollView_->isTouchMoved()) return;
    hideGlows(true);
    for (const char* name : {"button_arrow_left", "button_arrow_right"})
        if (engine::ui::Widget* arrow = root_ ? findWidget(root_.get(), name) : nullptr) arrow->setVisible(false);
}

void SelectMultiPlayDeck::onTouchEnded(engine::Touch& touch) {
    // The touch may end on the decide button, whose report removes the page.
    engine::RefPtr<SelectMultiPlayDeck> alive(this);
    BaseContent::onTouchEnded(touch);
    if (!isTouchEnabled()) return;
    if (glowLeft_ || glowRight_)
        for (const auto& [name, rect] : unitRects_) {
            const int32_t slot = std::atoi(name.c_str() + name.rfind('_') + 1);
            if (!rect.contains(touch.getLocation()) || !slotUnit(currentDeckId(), slot)) continue;
            touchedName_ = name;
            fadeOutIn(PageSelector::weak(this, &SelectMultiPlayDeck::openUnitDetail), {}, DETAIL_FADE_SECONDS);
            hideGlows(false);
            return;
        }
    updatePagingArrow();
}

} // namespace reversi::scene::frame::contents::quest::modal
