// The deck choice's pages: one page per deck with its units and the assistor, the sums and leader skills of
// the page shown, the arrows and their glows, and the taps on a unit's picture.
#include <algorithm>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {

using reversi::player::data::deck::DeckSingleton;
using reversi::player::data::unit::UnitSingleton;
using reversi::player::data::unit::UserUnit;
constexpr const char* ELEMENT_KIND = "element";
constexpr const char* ASSISTOR_UNIT = "assistor_unit";
constexpr const char* DECK_UNIT = "deck_unit_";
constexpr const char* LIGHT = "light_select_on_";

void setText(engine::ui::Widget* root, const std::string& name, const std::string& text) {
    engine::ui::Widget* found = root ? findWidget(root, name) : nullptr;
    if (auto* label = dynamic_cast<engine::ui::Text*>(found))
        label->setText(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found))
        bitmap->setText(text);
}

const lib::orm::VPlayerMain* playerMain() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }

// The leader skill of the unit in a deck's first slot, if it has one.
const reversi::unit::MasterLeaderSkill* leaderOf(unsigned deckId) {
    const unsigned id = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId, 1);
    const UserUnit* leader = id ? UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
    return leader ? leader->getMasterLeaderSkill() : nullptr;
}

void showUnit(engine::ui::Widget* image, unsigned mUnitMainId, unsigned level, unsigned levelMax) {
    if (auto* view = dynamic_cast<engine::ui::ImageView*>(image))
        view->loadTexture(
            reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(mUnitMainId, ELEMENT_KIND));
    image->setVisible(true);
    setText(image, "label_level_value", SelectAssistor::LevelText(level, levelMax));
}

} // namespace

void SelectDeck::createDeckPage() {
    if (!root_) return;
    engine::ui::Widget* background = findWidget(root_.get(), "image_deck_bg");
    engine::RefPtr<engine::ui::Widget> panelRoot(engine::ui::LayoutReader::createWidgetFromFile(PANEL));
    if (!background || !panelRoot) return;
    if (scrollView_) scrollView_->removeFromParent();
    const std::map<unsigned, player::data::deck::UserDeck*> decks = DeckSingleton::GetInstance()->GetAllUserDeck();
    const engine::Size pageSize = background->getContentSize();
    const auto pages = static_cast<int>(decks.size());
    container_ = engine::Node::create();
    scrollView_ = lib::extension::view::CustomScrollView::create(pageSize, container_.get());
    scrollView_->setDirection(engine::ext::E_ScrollViewDirection::Horizontal);
    scrollView_->setScrollRate(SCROLL_RATE);
    scrollView_->setIsEnablePaging(true);
    scrollView_->setPageNum(pages);
    pageChanged_ = engine::CallFunc::create(engine::Callback<void()>::weak(this, &SelectDeck::callbackPaging));
    scrollView_->setAfterPageAction(pageChanged_.get());
    // Every page is reachable whatever the page width: the strip is at least as wide as the pages.
    scrollView_->setContentSize(
        {std::max(CONTENT_SIZE.width, pageSize.width * static_cast<float>(pages)), CONTENT_SIZE.height});
    const engine::Vec2 world = background->getWorldPosition();
    scrollView_->setPosition(convertToNodeSpace({world.x - pageSize.width / 2, world.y - pageSize.height / 2}));
    scrollView_->scheduleUpdate();
    addChild(scrollView_.get());
    int page = 0;
    for (const auto& [deckId, deck] : decks) {
        ++page;
        scrollView_->setPageSize(page, pageSize);
        engine::ui::Widget* panel = panelRoot->clone();
        panel->setPosition({pageSize.width * (static_cast<float>(page) - 0.5f), pageSize.height / 2});
        container_->addChild(panel);
        for (int32_t slot = 1; slot <= DECK_SLOTS; ++slot) swapDeckUnit(panel, deckId, slot);
        swapAssistorUnit(panel);
    }
    scrollView_->setContentOffset({0, 0});
    unsigned last = DeckSingleton::GetLastSelectedDeckId();
    // A remembered deck that no longer exists starts on the first page.
    if (!decks.contains(last)) last = decks.empty() ? 1 : decks.begin()->first;
    const unsigned current = playerMain() ? playerMain()->getCurrentDeckId() : 0;
    setText(root_.get(), "label_deck_no", std::to_string(last));
    if (const auto* leader = decks.contains(current) ? leaderOf(current) : nullptr)
        writeSkill("label_leader_skill", "label_leader_skill_description", leader);
    if (assistor_.masterLeaderSkill)
        writeSkill("label_friend_leader_skill", "label_friend_leader_skill_text", assistor_.masterLeaderSkill);
    const auto lastPage = static_cast<int>(std::distance(decks.begin(), decks.find(last))) + 1;
    container_->setPosition({-pageSize.width * static_cast<float>(lastPage - 1), 0});
    callbackPaging();
    if (engine::ui::Widget* place = findWidget(root_.get(), "scrollview_deck")) place->setVisible(false);
}

void SelectDeck::swapDeckUnit(engine::ui::Widget* page, unsigned deckId, int32_t slot) {
    engine::ui::Widget* image = findWidget(page, DECK_UNIT + std::to_string(slot));
    if (!image) return;
    const unsigned id = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId, slot);
    const UserUnit* unit = id ? UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
    // An emptied slot shows empty and takes no tap.
    if (!unit) {
        image->setVisible(false);
        return;
    }
    showUnit(image, unit->getMUnitMainId(), unit->getLevel(), unit->getLevelMax());
    recordRect(image);
}

void SelectDeck::swapAssistorUnit(engine::ui::Widget* page) {
    engine::ui::Widget* image = findWidget(page, ASSISTOR_UNIT);
    if (!image) return;
    const lib::orm::VAssistorMain& assistor = assistor_.vAssistorMain;
    const auto* master = reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(assistor.getMUnitMainId());
    showUnit(image, assistor.getMUnitMainId(), assistor.getLevel(), master ? master->getLevelMax() : 0);
    recordRect(image);
}

void SelectDeck::recordRect(engine::ui::Widget* image) {
    if (unitRects_.contains(image->getName())) return;
    const engine::Size size = image->getContentSize();
    const engine::Vec2 world = image->getWorldPosition();
    const float raise = (designScreenSize().height - (root_ ? root_->getContentSize().height : 0)) / 2;
    unitRects_.emplace(image->getName(),
                       engine::Rect{{world.x - size.width / 2, world.y - size.height / 2 + raise}, size});
}

void SelectDeck::writeSkill(const char* nameLabel, const char* textLabel,
                            const reversi::unit::MasterLeaderSkill* skill) {
    setText(root_.get(), nameLabel, skill ? skill->getName() : NO_SKILL);
    setText(root_.get(), textLabel, skill ? skill->getDescription() : NO_SKILL);
}

int32_t SelectDeck::getCurrentPage() const { return scrollView_ ? scrollView_->getCurrentPage() : 1; }

void SelectDeck::callbackPaging() {
    updatePagingArrow();
    const int32_t page = getCurrentPage();
    const std::map<unsigned, player::data::deck::UserDeck*> decks = DeckSingleton::GetInstance()->GetAllUserDeck();
    int32_t index = 0;
    unsigned deckId = 0;
    for (const auto& [id, deck] : decks) {
        ++index;
        if (engine::ui::Widget* light = findWidget(root_.get(), LIGHT + std::to_string(id)))
            light->setVisible(index == page);
        if (index == page) deckId = id;
    }
    if (deckId == 0) return;
    DeckSingleton* store = DeckSingleton::GetInstance();
    const lib::orm::VAssistorMain& assistor = assistor_.vAssistorMain;
    setText(root_.get(), "label_deck_no", std::to_string(page));
    setText(root_.get(), "label_sum_cost",
            std::to_string(store->GetSumDeckUnitCost(deckId)) + "/" +
                std::to_string(playerMain() ? playerMain()->getCostCapacity() : 0));
    setText(root_.get(), "label_sum_hp", std::to_string(store->GetSumDeckUnitHp(deckId) + assistor.getHp()));
    setText(root_.get(), "label_sum_recovery",
            std::to_string(store->GetSumDeckUnitRecovery(deckId) + assistor.getRecovery()));
    writeSkill("label_leader_skill", "label_leader_skill_description", leaderOf(deckId));
    writeSkill("label_friend_leader_skill", "label_friend_leader_skill_text", assistor_.masterLeaderSkill);
    DeckSingleton::SetLastSelectedDeckId(deckId);
}

void SelectDeck::updatePagingArrow() {
    const int32_t page = getCurrentPage();
    setGlow(true, page != 1);
    setGlow(false, page != LAST_PAGE);
}

void SelectDeck::setGlow(bool left, bool wanted) {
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

void SelectDeck::hideGlows(bool forget) {
    for (engine::RefPtr<engine::Node>* glow : {&glowLeft_, &glowRight_}) {
        if (!*glow) continue;
        (*glow)->setVisible(false);
        if (forget) {
            (*glow)->removeFromParent();
            *glow = nullptr;
        }
    }
}

bool SelectDeck::onTouchBegan(engine::Touch& touch) {
    BaseContent::onTouchBegan(touch);
    // The screen follows every touch for its drags and taps on the pages, also those no widget took.
    return isTouchEnabled() && isVisible();
}

void SelectDeck::onTouchMoved(engine::Touch& touch) {
    BaseContent::onTouchMoved(touch);
    if (!scrollView_ || !scrollView_->isTouchMoved()) return;
    hideGlows(true);
    for (const char* name : {"button_arrow_left", "button_arrow_right"})
        if (engine::ui::Widget* arrow = root_ ? findWidget(root_.get(), name) : nullptr) arrow->setVisible(false);
}

void SelectDeck::onTouchEnded(engine::Touch& touch) {
    BaseContent::onTouchEnded(touch);
    if (!isTouchEnabled()) return;
    const bool tapped = glowLeft_ || glowRight_;
    if (tapped)
        for (const auto& [name, rect] : unitRects_)
            if (rect.contains(touch.getLocation()) && getTargetUserUnit(name)) {
                touchedName_ = name;
                fadeOutIn(PageSelector::weak(this, &SelectDeck::openUnitDetail), {}, DETAIL_FADE_SECONDS);
                hideGlows(false);
                return;
            }
    updatePagingArrow();
}

const UserUnit* SelectDeck::getTargetUserUnit(const std::string& name) {
    if (name == ASSISTOR_UNIT) {
        assistorUnit_ = std::make_unique<UserUnit>(SelectAssistor::UnitOf(assistor_.vAssistorMain, false));
        return assistorUnit_.get();
    }
    if (name.rfind(DECK_UNIT, 0) != 0) return nullptr;
    const int32_t slot = std::atoi(name.c_str() + std::char_traits<char>::length(DECK_UNIT));
    int32_t index = 0;
    for (const auto& [deckId, deck] : DeckSingleton::GetInstance()->GetAllUserDeck())
        if (++index == getCurrentPage()) {
            const unsigned id = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId, slot);
            return id ? UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
        }
    return nullptr;
}

void SelectDeck::openUnitDetail() {
    const std::string name = std::move(touchedName_);
    touchedName_.clear();
    const UserUnit* unit = getTargetUserUnit(name);
    auto* detail = unit ? lottery::modal::NewArrivalUnit::create() : nullptr;
    if (!detail) return;
    detail->generalPrepare(unit, getUpperMenu(), getLowerMenu());
    detail->setParentNotificationId(ID_DETAIL_CLOSED);
    addChild(detail);
}

void SelectDeck::onDetailClosed(engine::Ref*) {
    for (const auto& glow : {glowLeft_, glowRight_})
        if (glow) glow->setVisible(true);
    updatePagingArrow();
}

} // namespace reversi::scene::frame::contents::quest::modal
