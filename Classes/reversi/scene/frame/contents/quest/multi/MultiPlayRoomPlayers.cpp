// The waiting room's panels: the host's own panel when the room opens, every member's panel as the roster
// changes, the waiting animations of empty places and the friend leader's icon.
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/extension/util/TextUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"
#include "reversi/scene/frame/contents/quest/multi/RoomPlayers.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::scene::frame::contents::quest {

namespace {

constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
// Where an empty place's two waiting animations stand on its panel, and the first one's scale.
constexpr engine::Vec2 WAIT_OFFSET_1{-143, -4};
constexpr engine::Vec2 WAIT_OFFSET_2{-1, -1};
constexpr float WAIT_SCALE = 0.8f;
// Tags are spaced by place: place 2 gets 10 and 11, place 4 gets 30 and 31, so no two animations
// share one.
constexpr int WAIT_TAG_STEP = 10;

int64_t ownId() {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return player ? static_cast<int64_t>(player->getTPlayerMainId()) : 0;
}

void show(engine::ui::Widget* root, const std::string& name, bool visible) {
    if (engine::ui::Widget* widget = root ? findWidget(root, name) : nullptr) widget->setVisible(visible);
}

engine::ui::Widget* panelOf(engine::ui::Widget* root, int number) {
    return root ? findWidget(root, "entry_panel_" + std::to_string(number) + "p") : nullptr;
}

// Gives null for a unit without master data and for one whose leader skill id is 0, which spares
// the skill lookup; fillPanel writes NO_SKILL for either.
const reversi::unit::MasterLeaderSkill* leaderSkillOf(unsigned mUnitMainId) {
    const auto* master = reversi::unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(mUnitMainId);
    if (!master || master->getMUnitLeaderskillId() == 0) return nullptr;
    return reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(master->getMUnitLeaderskillId());
}

} // namespace

// Draws the host from local data: the name from the player row and the units from the chosen deck.
// The other places get their waiting animations, which stay in zodezers_ until removeZodezer takes
// them away.
void MultiPlayRoom::createRoom() {
    engine::ui::Widget* panel = panelOf(root_.get(), 1);
    if (!panel) return;
    panel->setVisible(true);
    show(root_.get(), "entry_panel_blank_1p", false);
    std::array<unsigned, 2> units{};
    std::array<unsigned, 2> levels{};
    // Slots count from 1 and the arrays from 0, so slot 2 lands at index 1. An empty slot or an
    // unknown unit leaves its zeros, which fillPanel draws as an empty place. LEADING_UNITS may
    // not exceed 2, the size of both arrays.
    for (int slot = 1; slot <= LEADING_UNITS; ++slot) {
        const unsigned id = player::data::deck::DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId_, slot);
        if (const auto* unit = id ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr) {
            units[static_cast<size_t>(slot - 1)] = unit->getMUnitMainId();
            levels[static_cast<size_t>(slot - 1)] = unit->getLevel();
        }
    }
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    fillPanel(panel, player ? player->getNickName() : "", units, levels);
    show(panel, "image_black_unit", false);
    for (int p = 2; p <= MAX_MEMBERS; ++p) createZodezer(p);
}

// Both createRoom and showPlayers draw through here. Labels are emptied and pictures hidden when
// there is nothing to show, because a panel is reused for another member when the roster shifts
// and would otherwise keep the earlier one's.
void MultiPlayRoom::fillPanel(engine::ui::Widget* panel, const std::string& name, const std::array<unsigned, 2>& units,
                              const std::array<unsigned, 2>& levels) {
    auto* masters = reversi::unit::MasterUnitSingleton::GetInstance();
    setLabelText(panel, "label_player_name", name);
    for (size_t j = 0; j < 2; ++j) {
        const std::string suffix = std::to_string(j + 1);
        auto* image = findWidget<engine::ui::ImageView>(panel, "image_unit_" + suffix);
        const auto* master = units[j] ? masters->GetMasterUnit(units[j]) : nullptr;
        // An empty place shows empty.
        if (image) image->setVisible(master != nullptr);
        if (!master) {
            setLabelText(panel, "label_level_value_" + suffix, "");
            continue;
        }
        if (image) image->loadTexture(masters->GetUnitImageByMUnitMainId(units[j], "element"));
        setLabelText(panel, "label_level_value_" + suffix,
                     modal::SelectAssistor::LevelText(levels[j], master->getLevelMax()));
    }
    const reversi::unit::MasterLeaderSkill* skill = leaderSkillOf(units[0]);
    setLabelText(panel, "label_skill_name", skill ? skill->getName() : NO_SKILL);
    setLeaderSkillDescription(panel, skill ? skill->getDescription() : NO_SKILL);
}

// Splits the text at the index that getDivideIndexByUtf8 finds; a negative one keeps it whole.
// With an index of 30, bytes 0 to 29 go to the first label and the rest to the second. A short
// text empties the second label so that no earlier rest stays.
void MultiPlayRoom::setLeaderSkillDescription(engine::ui::Widget* panel, const std::string& text) {
    const int divide = lib::extension::util::getDivideIndexByUtf8(DESCRIPTION_WIDTH, text);
    if (divide < 0) {
        setLabelText(panel, "label_skill_description_1", text);
        setLabelText(panel, "label_skill_description_2", "");
        return;
    }
    setLabelText(panel, "label_skill_description_1", text.substr(0, static_cast<size_t>(divide)));
    setLabelText(panel, "label_skill_description_2", text.substr(static_cast<size_t>(divide)));
}

// Places both animations by the blank panel, or by the member panel when there is no blank one.
// They become children of the room itself and not of the panel, so hiding the panel does not hide
// them: removeZodezer must.
void MultiPlayRoom::createZodezer(int panel) {
    engine::ui::Widget* place = panelOf(root_.get(), panel);
    engine::ui::Widget* blank =
        root_ ? findWidget(root_.get(), "entry_panel_blank_" + std::to_string(panel) + "p") : nullptr;
    engine::ui::Widget* anchor = blank ? blank : place;
    if (!anchor) return;
    const engine::Vec2 world = anchor->getWorldPosition();
    const int tag = (panel - 1) * WAIT_TAG_STEP;
    for (const auto& [file, offset, index] :
         {std::tuple{"1.ccbi", WAIT_OFFSET_1, 0}, std::tuple{"3.ccbi", WAIT_OFFSET_2, 1}}) {
        engine::Node* node = lib::extension::util::readCCBI(WAIT_DIRECTORY, file);
        if (!node) continue;
        node->setTag(tag + index);
        // The anchor's position is in world coordinates, while a child's position counts in the
        // room's own space, hence the conversion.
        node->setPosition(convertToNodeSpace({world.x + offset.x, world.y + offset.y}));
        if (index == 0) {
            node->setScale(WAIT_SCALE);
            node->setAnchorPoint({0, 0});
        }
        addChild(node);
        zodezers_.emplace_back(node);
    }
}

void MultiPlayRoom::removeZodezer() {
    for (const engine::RefPtr<engine::Node>& node : zodezers_) node->removeFromParent();
    zodezers_.clear();
}

// Redraws the room from a whole roster. It is read completely before anything changes, so false
// means that panels, ids and members stand as before. The places are reset first and then filled
// in roster order, the host at index 0.
bool MultiPlayRoom::showPlayers(const picojson::array& players) {
    const std::optional<std::vector<RoomPlayer>> members = ReadRoomPlayers(players);
    if (!members) return false;
    const std::vector<RoomPlayer>& read = *members;
    for (int p = 1; p <= MAX_MEMBERS; ++p) {
        if (engine::ui::Widget* panel = panelOf(root_.get(), p)) {
            panel->setVisible(p == 1);
            panel->setTouchEnabled(p != 1);
        }
        show(root_.get(), "entry_panel_blank_" + std::to_string(p) + "p", p != 1);
    }
    // The old animations must go first, since createZodezer only adds to the list and would double
    // those of places still empty.
    removeZodezer();
    memberCount_ = static_cast<int>(read.size());
    if (engine::ui::Widget* start = root_ ? findWidget(root_.get(), "button_battle_start") : nullptr) {
        start->setVisible(isHost() && memberCount_ > 1);
        start->setTouchEnabled(isHost() && memberCount_ > 1);
    }
    // Ids and map are rebuilt whole: a member who left is handed to no one.
    memberIds_.fill(0);
    members_.clear();
    const int64_t self = ownId();
    for (int i = 0; i < memberCount_; ++i) {
        const RoomPlayer& member = read[static_cast<size_t>(i)];
        memberIds_[static_cast<size_t>(i)] = member.id;
        members_[i] = reversi::battle::Manage::PlayerData{member.name, member.id};
        engine::ui::Widget* panel = panelOf(root_.get(), i + 1);
        if (!panel) continue;
        // onTouchMember reads this tag back as the member's number, counted from 1.
        panel->setTag(i + 1);
        panel->setVisible(true);
        show(root_.get(), "entry_panel_blank_" + std::to_string(i + 1) + "p", false);
        fillPanel(panel, member.name, member.units, member.levels);
        // fillPanel has just shown the second unit again, so the full room's changes must follow
        // it. When a room falls from four to three, the next roster thereby brings the plain
        // picture back.
        const bool black = memberCount_ == MAX_MEMBERS;
        show(panel, "image_black_unit", black);
        // In a room of four each member plays its leader only: the second unit shows dimmed instead.
        if (black) show(panel, "image_unit_2", false);
        if (black) {
            auto* masters = reversi::unit::MasterUnitSingleton::GetInstance();
            if (auto* image = findWidget<engine::ui::ImageView>(panel, "image_black_unit"))
                image->loadTexture(masters->GetUnitImageByMUnitMainId(member.units[1], "element"));
            const auto* master = masters->GetMasterUnit(member.units[1]);
            setLabelText(panel, "label_black_level_value",
                         master ? modal::SelectAssistor::LevelText(member.levels[1], master->getLevelMax()) : "");
        }
        const bool mine = member.id == self;
        // Neither the host's place nor the player's own can be chosen. A guest's taps on other
        // guests still arrive, and onTouchMember refuses them.
        panel->setTouchEnabled(!mine && i > 0);
        if (!mine && i > 0)
            panel->addTouchEventListener(
                engine::ui::Widget::TouchEventListener::weak(this, &MultiPlayRoom::onTouchMember));
    }
    for (int p = memberCount_ + 1; p <= MAX_MEMBERS; ++p) createZodezer(p);
    // A friend leader who is no longer here leads no one.
    if (std::find(memberIds_.begin() + 1, memberIds_.end(), friendLeaderId_) == memberIds_.end()) friendLeaderId_ = 0;
    // With two members the sole guest leads without being chosen: ids 7, 9, 0, 0 give 9. In other
    // rooms a leader still present is set again, because the icon must follow a member whose place
    // has moved.
    if (memberCount_ == 2)
        setFriendLeader(memberIds_[1]);
    else if (friendLeaderId_ != 0)
        setFriendLeader(friendLeaderId_);
    else
        setFriendLeader(0);
    return true;
}

// The host cannot be friend leader: its id is refused and the earlier choice stays. An id of 0
// clears the choice and the icons without a sound.
void MultiPlayRoom::setFriendLeader(int64_t id) {
    if (id == memberIds_[0] && id != 0) return;
    friendLeaderId_ = id;
    for (int p = 2; p <= MAX_MEMBERS; ++p)
        if (engine::ui::Widget* panel = panelOf(root_.get(), p))
            show(panel, "icon_friend_leader", id != 0 && memberIds_[static_cast<size_t>(p - 1)] == id);
    if (id != 0) playDecisionSound();
}

void MultiPlayRoom::onTouchMember(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* panel = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !panel || !isHost() || !isTouchEnabled()) return;
    const int number = panel->getTag();
    // A panel keeps its tag after its member has left, so the number is checked against the
    // present count: with three members, 4 is refused.
    if (number < 2 || number > memberCount_) return;
    const int64_t chosen = memberIds_[static_cast<size_t>(number - 1)];
    setFriendLeader(chosen);
    // The index goes out counted from 1, as on the panel. The id passed IsWholeNumber when the
    // roster was read, so a double carries it exactly.
    send(E_Method::FriendLeader, {{"room_id", picojson::value(roomId_)},
                                  {"friend_leader_index", picojson::value(static_cast<double>(number))},
                                  {"friend_leader_t_player_main_id", picojson::value(static_cast<double>(chosen))}});
}

} // namespace reversi::scene::frame::contents::quest
