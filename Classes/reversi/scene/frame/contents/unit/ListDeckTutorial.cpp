// The unit list's deck-edit tutorial. Over the frame's cover the player is led, one highlighted copy at a time,
// to take the leader out of the deck, put the first gained unit in its place and confirm the deck.
#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/contents/unit/List.h"

namespace reversi::scene::frame::contents::unit {

namespace {
using player::data::deck::DeckSingleton;
using player::data::tutorial::TutorialExperience;
using player::data::unit::UnitSingleton;
using player::data::unit::UserUnit;

constexpr const char* SE_TUTORIAL = "sound/se/combo_16";
constexpr int TUTORIAL_PAGE = 1;
// The cover darkens the list once the page has been read.
constexpr uint8_t GUIDE_OPACITY = 125;
constexpr int LEADER_SLOT = 1;
constexpr int LEADER_BADGE = 1;

bool released(engine::ui::E_TouchEventType type) { return type == engine::ui::E_TouchEventType::Ended; }

// Where a cell's picture is drawn, in world coordinates: the grid widens each cell node to the cell, and a
// sprite draws its picture from its box's corner.
engine::Vec2 pictureCentre(const engine::Node& cell) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&cell)) {
        const engine::Size size = sprite->getTextureRect().size;
        return cell.convertToWorldSpace({size.width / 2, size.height / 2});
    }
    return cell.getParent()->convertToWorldSpace(cell.getPosition());
}
} // namespace

void List::startDeckTutorial() {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->attachFrameFilter() : nullptr;
    if (!filter) return;
    deckTutorial_ = true;
    filter->setFilterOpacity(0);
    auto* dialog = common::dialog::TutorialDialog::create();
    // Without its page the guide cannot be followed: the cover goes and the list stays usable.
    if (!dialog->setContent(static_cast<int>(DECK_TUTORIAL), TUTORIAL_PAGE,
                            Selector::weak(this, &List::onDeckTutorialPageClosed))) {
        endDeckTutorial();
        return;
    }
    filter->addChild(dialog);
    lib::extension::sound::SoundSingleton::PlaySE(SE_TUTORIAL, false, true);
}

void List::onDeckTutorialPageClosed(engine::Node*, void*) {
    BaseFrame* frame = getFrame();
    if (FrameFilter* filter = frame ? frame->getFrameFilter() : nullptr) filter->setFilterOpacity(GUIDE_OPACITY);
    const unsigned leader =
        DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(static_cast<unsigned>(data_.deckId), LEADER_SLOT);
    if (!guideToUnit(leader, LEADER_BADGE, &List::onTutorialLeaderTouched)) guideToOkButton();
    playDecisionSound();
}

void List::onTutorialLeaderTouched(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (!released(type)) return;
    clearTutorialGuide();
    deckTutorial_ = true;
    const unsigned gained = TutorialExperience::GetFirstGainedUnitId();
    const auto deckId = static_cast<unsigned>(data_.deckId);
    DeckSingleton* decks = DeckSingleton::GetInstance();
    playDecisionSound();
    // Without a unit to put in, or with it already in the deck, the deck stays as it is.
    if (gained == 0 || !UnitSingleton::GetInstance()->GetUserUnit(gained) ||
        decks->GetDeckSlotByUnitId(deckId, gained)) {
        guideToOkButton();
        return;
    }
    decks->RemoveDeckUnit(deckId, LEADER_SLOT);
    deckChanged_ = true;
    data_.deckSlot = decks->GetLeadingEmptyDeckSlot(deckId);
    reloadTable(false);
    writeDeckCost();
    if (!guideToUnit(gained, 0, &List::onTutorialNewUnitTouched)) guideToOkButton();
}

void List::onTutorialNewUnitTouched(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (!released(type)) return;
    clearTutorialGuide();
    deckTutorial_ = true;
    const auto deckId = static_cast<unsigned>(data_.deckId);
    DeckSingleton* decks = DeckSingleton::GetInstance();
    if (const int empty = decks->GetLeadingEmptyDeckSlot(deckId))
        decks->ChangeDeckUnit(deckId, empty, TutorialExperience::GetFirstGainedUnitId());
    deckChanged_ = true;
    data_.deckSlot = decks->GetLeadingEmptyDeckSlot(deckId);
    reloadTable(false);
    writeDeckCost();
    playDecisionSound();
    guideToOkButton();
}

void List::onTutorialOkTouched(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (!released(type)) return;
    clearTutorialGuide();
    TutorialExperience::SetTutorialDisped(DECK_TUTORIAL);
    onDeckOk();
    if (leaving_) return;
    // The deck was refused (its cost, a missing unit): the cover goes, so the player can mend it by hand.
    endDeckTutorial();
}

void List::endDeckTutorial() {
    if (BaseFrame* frame = getFrame()) frame->detachFrameFilter();
    deckTutorial_ = false;
    setKeypadEnabled(true);
}

bool List::guideToUnit(uint32_t id, int number, void (List::*onTouched)(engine::Ref*, engine::ui::E_TouchEventType)) {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->getFrameFilter() : nullptr;
    const UserUnit* unit = id ? UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
    const auto at = std::find(unitIds_.begin(), unitIds_.end(), id);
    if (!filter || !unit || at == unitIds_.end()) return false;
    const auto index = static_cast<int32_t>(at - unitIds_.begin());
    engine::Node* cell = getCellNode(index / COLUMNS + LEADING_ROWS, index % COLUMNS);
    if (!cell || !cell->getParent()) return false;
    engine::ui::ImageView* copy = engine::ui::ImageView::create(pictureOf(id));
    const engine::Size size = copy->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    engine::ui::TextBMFont* level = parts::UnitPiece::createLevelUILabelBMFont(static_cast<int>(unit->getLevel()),
                                                                               static_cast<int>(unit->getLevelMax()));
    level->setPosition(centre + level->getPosition());
    copy->addChild(level);
    if (number > 0) {
        engine::ui::ImageView* badge = parts::UnitPiece::createNumberFilterUIImageView(number);
        badge->setPosition(centre + badge->getPosition());
        copy->addChild(badge);
    }
    filter->attachGuideCopy(copy, pictureCentre(*cell), engine::ui::Widget::TouchEventListener::weak(this, onTouched));
    return true;
}

void List::guideToOkButton() {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->getFrameFilter() : nullptr;
    engine::ui::Widget* button = root_ ? findWidget(root_.get(), "button_ok") : nullptr;
    engine::ui::Widget* copy = button ? button->clone() : nullptr;
    if (!filter || !copy) {
        // Nothing to lead to: the cover must not stay.
        endDeckTutorial();
        return;
    }
    filter->attachGuideCopy(copy, button->getWorldPosition(),
                            engine::ui::Widget::TouchEventListener::weak(this, &List::onTutorialOkTouched));
}

void List::clearTutorialGuide() {
    deckTutorial_ = false;
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->getFrameFilter() : nullptr;
    if (!filter) return;
    filter->detachArrowAnimation();
    filter->detachWidget();
}

} // namespace reversi::scene::frame::contents::unit
