// The deck choice's pages: each deck's units and the assistor, and the sums and leader skills of the page
// shown.
#include <algorithm>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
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

// The label may be a plain or a bitmap one. A null root, an unknown name or a widget of another
// kind leaves the screen as it was, without an error.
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
    // Slots count from 1, and an id of 0 means the slot is empty. The null that follows ends up as
    // NO_SKILL in writeSkill.
    const unsigned id = DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId, 1);
    const UserUnit* leader = id ? UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
    return leader ? leader->getMasterLeaderSkill() : nullptr;
}

// The image must not be null; both callers check it first. Making it visible undoes the hiding of
// a slot that was empty before. The level label is looked up under the image itself, so every slot
// can use the same label name.
void showUnit(engine::ui::Widget* image, unsigned mUnitMainId, unsigned level, unsigned levelMax) {
    if (auto* view = dynamic_cast<engine::ui::ImageView*>(image))
        view->loadTexture(
            reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(mUnitMainId, ELEMENT_KIND));
    image->setVisible(true);
    setText(image, "label_level_value", SelectAssistor::LevelText(level, levelMax));
}

} // namespace

engine::Size SelectDeck::stripSize(engine::Size pageSize, int32_t pages) const {
    // With pages 500 wide, three need 1500 and get it, while two need only 1000 and the strip
    // keeps its 1300.
    return {std::max(CONTENT_SIZE.width, pageSize.width * static_cast<float>(pages)), CONTENT_SIZE.height};
}

void SelectDeck::fillPage(engine::ui::Widget* page, unsigned deckId) {
    for (int32_t slot = 1; slot <= DECK_SLOTS; ++slot) swapDeckUnit(page, deckId, slot);
    swapAssistorUnit(page);
}

void SelectDeck::swapDeckUnit(engine::ui::Widget* page, unsigned deckId, int32_t slot) {
    // The same slot number builds the widget name and asks the store, so the picture named
    // DECK_UNIT plus "2" shows the unit in slot 2.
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
    // The cap comes from the master data, not from the assistor record; it is passed as 0 when the
    // master unit is not found.
    showUnit(image, assistor.getMUnitMainId(), assistor.getLevel(), master ? master->getLevelMax() : 0);
    recordRect(image);
}

void SelectDeck::writeSkill(const char* nameLabel, const char* textLabel,
                            const reversi::unit::MasterLeaderSkill* skill) {
    setText(root_.get(), nameLabel, skill ? skill->getName() : NO_SKILL);
    setText(root_.get(), textLabel, skill ? skill->getDescription() : NO_SKILL);
}

void SelectDeck::writeDeckInformation(unsigned deckId, int32_t page) {
    // The assistor's skill does not depend on a deck, so it is written before the check. For deck
    // 0 the other labels keep the text they had.
    writeSkill("label_friend_leader_skill", "label_friend_leader_skill_text", assistor_.masterLeaderSkill);
    if (deckId == 0) return;
    DeckSingleton* store = DeckSingleton::GetInstance();
    const lib::orm::VAssistorMain& assistor = assistor_.vAssistorMain;
    // This label shows the page number, which is passed in apart from the deck id.
    setText(root_.get(), "label_deck_no", std::to_string(page));
    // The cost counts the deck alone, against the player's capacity, or 0 without a player record.
    // HP and recovery below add the assistor's: a deck HP of 3000 and an assistor's 800 show as
    // 3800.
    setText(root_.get(), "label_sum_cost",
            std::to_string(store->GetSumDeckUnitCost(deckId)) + "/" +
                std::to_string(playerMain() ? playerMain()->getCostCapacity() : 0));
    setText(root_.get(), "label_sum_hp", std::to_string(store->GetSumDeckUnitHp(deckId) + assistor.getHp()));
    setText(root_.get(), "label_sum_recovery",
            std::to_string(store->GetSumDeckUnitRecovery(deckId) + assistor.getRecovery()));
    writeSkill("label_leader_skill", "label_leader_skill_description", leaderOf(deckId));
}

const UserUnit* SelectDeck::getTargetUserUnit(const std::string& name) {
    if (name == ASSISTOR_UNIT) {
        // The unit is built anew on each request and owned by assistorUnit_, so a pointer returned
        // earlier is dead once the assistor is asked for again.
        assistorUnit_ = std::make_unique<UserUnit>(SelectAssistor::UnitOf(assistor_.vAssistorMain, false));
        return assistorUnit_.get();
    }
    // The name must begin with DECK_UNIT; the digits after it are the slot, the reverse of the
    // name swapDeckUnit builds.
    if (name.rfind(DECK_UNIT, 0) != 0) return nullptr;
    return slotUnit(currentDeckId(), std::atoi(name.c_str() + std::char_traits<char>::length(DECK_UNIT)));
}

} // namespace reversi::scene::frame::contents::quest::modal
