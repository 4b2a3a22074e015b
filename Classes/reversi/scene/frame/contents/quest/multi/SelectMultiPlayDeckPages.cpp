// The multiplayer deck choice's pages: each deck's units, the third one dimmed, and the sums and leader skill
// of the two leading units of the page shown.
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "engine/widgets/ImageView.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {

using reversi::player::data::deck::DeckSingleton;
// The third slot plays no part in a room and is drawn dimmed.
constexpr int32_t DIMMED_SLOT = 3;

} // namespace

// Slots count from 1 because fillSlot appends the number to the widget names it looks up.
void SelectMultiPlayDeck::fillPage(engine::ui::Widget* page, unsigned deckId) {
    for (int32_t slot = 1; slot <= DECK_SLOTS; ++slot) fillSlot(page, deckId, slot);
}

void SelectMultiPlayDeck::fillSlot(engine::ui::Widget* panel, unsigned deckId, int32_t slot) {
    engine::ui::Widget* image = findWidget(panel, DECK_UNIT + std::to_string(slot));
    if (!image) return;
    // A slot of the deck can be empty, which gives null here. The picture is then hidden rather
    // than removed, so a later fill of the same page can show it again.
    const player::data::unit::UserUnit* unit = slotUnit(deckId, slot);
    // An emptied slot shows empty and takes no tap.
    image->setVisible(unit != nullptr);
    // Nothing below runs for an empty slot: its labels keep their old text under the hidden
    // picture, and no rect is recorded.
    if (!unit) return;
    if (auto* view = dynamic_cast<engine::ui::ImageView*>(image))
        view->loadTexture(reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
            unit->getMUnitMainId(), "element"));
    const std::string level = SelectAssistor::LevelText(unit->getLevel(), unit->getLevelMax());
    setLabelText(image, "label_unit_level_value_" + std::to_string(slot), level);
    // The third slot has a second level label, whose name carries no slot number. Both get the
    // same text so that they cannot disagree.
    if (slot == DIMMED_SLOT) setLabelText(image, "label_black_level_value", level);
    recordRect(image);
}

void SelectMultiPlayDeck::writeDeckInformation(unsigned deckId, int32_t page) {
    // Deck 0 leaves the labels with what they last showed.
    if (deckId == 0) return;
    DeckSingleton* store = DeckSingleton::GetInstance();
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    setLabelText(root_.get(), "label_deck_no", std::to_string(page));
    // Written as sum over capacity: a cost of 34 with a capacity of 60 reads "34/60". Without a
    // player record the capacity reads 0.
    setLabelText(root_.get(), "label_sum_cost",
                 std::to_string(store->GetSumMultiDeckUnitCost(deckId)) + "/" +
                     std::to_string(player ? player->getCostCapacity() : 0));
    setLabelText(root_.get(), "label_sum_hp", std::to_string(store->GetSumMultiDeckUnitHp(deckId)));
    setLabelText(root_.get(), "label_sum_recovery", std::to_string(store->GetSumMultiDeckUnitRecovery(deckId)));
    // The leader is the unit in slot 1. An empty slot and a leader without a skill both end in a
    // null skill, and both labels then show NO_SKILL.
    const player::data::unit::UserUnit* leader = slotUnit(deckId, 1);
    const reversi::unit::MasterLeaderSkill* skill = leader ? leader->getMasterLeaderSkill() : nullptr;
    setLabelText(root_.get(), "label_leader_skill", skill ? skill->getName() : NO_SKILL);
    setLabelText(root_.get(), "label_leader_skill_description", skill ? skill->getDescription() : NO_SKILL);
}

// The digits after the last underscore are the slot, so a name ending in "_2" means slot 2. The
// name says nothing of the deck, which is the one of the page now shown.
const player::data::unit::UserUnit* SelectMultiPlayDeck::pictureUnit(const std::string& name) {
    return slotUnit(currentDeckId(), std::atoi(name.c_str() + name.rfind('_') + 1));
}

} // namespace reversi::scene::frame::contents::quest::modal
