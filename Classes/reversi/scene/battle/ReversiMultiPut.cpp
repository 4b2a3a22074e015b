// Multiplayer decisions received from the player whose turn it is: puts, skill reservations and direct
// skills; and the forecasts of the waiting players with their synchro check at the put.
#include <set>
#include <string>
#include <utility>

#include "engine/layout/timeline/TimelineManager.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/multi/Manager.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Manage.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/ReversiViews.h"
#include "reversi/scene/battle/parts/BoardSynchroBeatData.h"
#include "reversi/scene/battle/parts/Cell.h"

namespace reversi::scene::battle {

namespace {

using BeatType = reversi::battle::player::technic::Manage::E_Beat_Type;

// The file name added to this directory comes from the player's index; see
// attachSyncrobeatAnimation.
constexpr const char* BADGE_DIRECTORY = "battle/production/synchro_beat/Published-iOS/";
constexpr const char* LEAVE_SEQUENCE = "disappear";
// The timing-beat grade a put carries when no timing beat occurred.
constexpr unsigned NO_TIMING_BEAT = 12;

// The badge's timeline when it can play its leaving; null when it has none (it then goes at once).
engine::TimelineManager* leavingTimeline(engine::Node* badge) {
    // A negative duration is read as "no such sequence". A sequence of length 0 still counts as
    // playable, so its end callback is what finishes the job.
    engine::TimelineManager* timeline = engine::TimelineManager::forNode(badge);
    return timeline && timeline->getSequenceDuration(LEAVE_SEQUENCE) >= 0 ? timeline : nullptr;
}

// Folds three null cases into one result: no player, no deck, or a deck without a top unit.
// Callers test just the returned pointer.
Reversi::Unit* leadingUnitOf(const Reversi::Object* player) {
    return player && player->GetDeck() ? player->GetDeck()->TopStackUnitList() : nullptr;
}

// A cell the side to move may take now.
bool isLegalNow(const reversi::battle::mode::Normal* normal, const Reversi::Point& cell) {
    // Cells count from 1: on a board of size 8, x and y may run from 1 to 8, and 0 or 9 is refused
    // before the mask is looked up. A true result also proves that the mode and its board exist,
    // which runMultiSynchroPoint relies on.
    const reversi::battle::board::Board* board = normal ? normal->GetBoard() : nullptr;
    if (!board) return false;
    const auto size = static_cast<int32_t>(board->GetSize());
    if (cell.x < 1 || cell.y < 1 || cell.x > size || cell.y > size) return false;
    return board->GetDirectionMask(cell) != 0;
}

// With three members the indices 0, 1 and 2 pass, while -1 and 3 fail. A null group has no valid
// index, so callers need no null test of their own before using the index.
bool inGroup(const reversi::battle::player::Group* group, int32_t index) {
    return group && index >= 0 && static_cast<uint32_t>(index) < group->GetCount();
}

} // namespace

void Reversi::sendOwnPut(Object* practice) {
    // The flag is taken and cleared before the early return, so a skill noted for a put that is
    // not sent cannot stick to a later one.
    const bool withSkill = std::exchange(putWithSkill_, false);
    // Stays silent for a computer's put, for a player controlled from another device, and after
    // the server's time limit, when runMultiServerTurnTimeout has put the player on autopilot on
    // each device that got the message.
    if (!isMultiConnected() || practice->IsCom() || manage_->IsMultiPlayTimeLimitTurnChange() ||
        practice->GetControlTPlayerMainId() != ownPlayerId())
        return;
    int32_t target = -1;
    // The loop does not stop at a match, so with several locked enemies the last one visited is
    // sent. With none, target stays -1.
    if (views_->enemies)
        for (const auto& [number, view] : views_->enemies->get())
            if (view && view->hasLockOn()) target = number;
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    // The others take the default target when none is locked on: so does this device.
    if (target < 0) reversi::battle::Manage::SetDefaultTarget(players->GetManGroup(), players->GetComGroup());
    // No timing beat is ever earned: false, the grade 12 and the scale 0 say so.
    manage_->GetMultiPlayManager()->SendWebsocketPutOnCell(practice->GetSelectPoint(), target, false, NO_TIMING_BEAT,
                                                           0.0f, withSkill);
}

// False means that nothing was sent because the unit or its owner is missing, or else it is the
// manager's own answer. The caster's index and current target travel together, so that the
// receiver can find the member and aim at the same enemy.
bool Reversi::sendOwnDirectSkill(Unit* unit) {
    Object* owner = unit ? unit->GetOwner() : nullptr;
    if (!owner) return false;
    return manage_->GetMultiPlayManager()->SendWebsocketDirectSkillRise(static_cast<int>(owner->GetNumberOfGroup()),
                                                                        owner->GetTargetNumberOfGroup());
}

// Plays a put received from the player of the turn. The checks come first and return without
// touching anything; after them the skill reservation, the target, the cell and the beat data are
// stored, and the progress flag is raised last.
void Reversi::runMultiPutCell(const Packet& packet) {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    Object* man = players->GetManPlayer();
    reversi::battle::player::Group* coms = players->GetComGroup();
    // Only the player of the turn puts, only on a cell the board allows, only at an enemy that is there.
    if (!practice || practice->IsCom() || !man || practice->GetControlTPlayerMainId() != packet.playerId) return;
    if (!isLegalNow(normal, packet.selectPoint)) return;
    // A bad target does not void the put: it turns into -1 and takes the default target below, the
    // same value sendOwnPut sends when no enemy is locked on.
    const int32_t target = inGroup(coms, packet.targetNumberOfGroup) ? packet.targetNumberOfGroup : -1;
    closeActiveDialog();
    // setMultiPlayTurnSetting switched this on for the waiting devices, where a chosen cell counts
    // as a forecast. It must be off before the received cell is played, or the move would be taken
    // for a forecast.
    normal->SetIsSyncroBeat(false);
    // The reservation follows the sender either way: a cancelled skill was never sent.
    if (Unit* leading = leadingUnitOf(man)) leading->SetSkillTriggerReservation(packet.hasSkill == 1);
    if (target < 0) {
        reversi::battle::Manage::SetDefaultTarget(players->GetManGroup(), coms);
    } else {
        // The lock shown on the enemy and the target of the whole group are set together, so that
        // what the player sees is also what gets attacked.
        if (views_->enemies) views_->enemies->lockOn(target);
        if (reversi::battle::player::Group* men = players->GetManGroup()) men->setTargetNumberOfGroupAll(target);
    }
    man->SetSelectPoint(packet.selectPoint);
    // Without a timing beat the default-made data is stored all the same, which overwrites
    // whatever an earlier put left behind.
    TimingBeatStackData beat;
    if (packet.isTimingBeatOccured) {
        beat.beatType = static_cast<uint32_t>(packet.timingBeatPoint);
        beat.scale = packet.timingBeatScale;
    }
    setStackBeatData(beat);
    // While this flag is up, runMultiDenyUserOperation sends no timeout. setMultiPlayTurnSetting
    // lowers it again for the next turn.
    manage_->SetInMultiPlayTurnProgress(true);
}

// Mirrors a skill reservation made by the player of the turn. The open dialog closes once the
// sender is accepted, even if the slot then turns out not to match.
void Reversi::runMultiSetUnitSkillRun(const Packet& packet) {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!practice || practice->GetControlTPlayerMainId() != packet.playerId) return;
    closeActiveDialog();
    Unit* leading = leadingUnitOf(practice);
    // The reservation names a slot, and it only holds if that slot's unit leads the deck here too.
    // Otherwise the reservation and skillUnit_ stay as they are.
    if (!leading || leading->GetSlotNumber() != packet.setSkillUnitSlotNum) return;
    // Remembered so that a later timeout can withdraw the reservation even when another unit leads
    // by then.
    skillUnit_ = leading;
    leading->SetSkillTriggerReservation(true);
}

void Reversi::runMultiDirectSkillRise(const Packet& packet) {
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    reversi::battle::player::Group* men = players->GetManGroup();
    // The index comes from the packet, so it is checked before GetPlayer uses it. Whether the
    // sender may act at all is decided further down, by comparing its id with the controller of
    // the current player.
    if (!inGroup(men, packet.numberOfGroup)) return;
    Object* member = men->GetPlayer(packet.numberOfGroup);
    // The echo of this device's own skill, or the skill of the player whose turn it is.
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    if (!member || !practice || practice->GetControlTPlayerMainId() != packet.playerId) return;
    closeActiveDialog();
    switchCrazyBeatButton(false);
    const int32_t target =
        inGroup(players->GetComGroup(), packet.targetNumberOfGroup) ? packet.targetNumberOfGroup : -1;
    runMultiSkillOfMember(member, target);
}

// Aims the member's group, reserves the leading unit's skill and tries to run it. On success the
// cut-in takes over and the turn countdown goes; on failure the reservation is withdrawn and the
// turn becomes active again. Without a leading unit it returns with the target set and the task
// unchanged.
void Reversi::runMultiSkillOfMember(Object* member, int32_t target) {
    reversi::battle::player::Manage* players = manage_->GetPlayerManage();
    if (target < 0)
        reversi::battle::Manage::SetDefaultTarget(member->GetGroup(), players->GetComGroup());
    else if (reversi::battle::player::Group* group = member->GetGroup())
        group->setTargetNumberOfGroupAll(target);
    Unit* leading = leadingUnitOf(member);
    if (!leading) return;
    skillUnit_ = leading;
    // Set before runSkill, so the skill starts with its reservation in place. The failure path
    // below has to undo it, or the unit would go into the resumed turn with a skill still
    // reserved.
    leading->SetSkillTriggerReservation(true);
    if (runSkill(Point(), leading, false)) {
        attachSkillCutInModal(leading, Point());
        if (views_->dock) views_->dock->deatachTurnLimitCountDown();
        return;
    }
    leading->SetSkillTriggerReservation(false);
    nextTask(E_TaskId::TurnActive);
}

// First half of the forecast exchange. A waiting player's forecast reaches the device of the turn,
// which records it and answers with a confirmation; runMultiSynchroForecastDetermined handles that
// confirmation.
void Reversi::runMultiSynchroPoint(const Packet& packet) {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    // Only the device whose turn it is answers a forecast.
    if (!practice || !practice->HasDeterminedSynchro() || !manage_->IsMultiSelfTurn()) return;
    // The legality test must stay ahead of the turn comparison, which uses the mode's board
    // without a null test of its own.
    if (!isGroupPlayerId(packet.playerId) || !isLegalNow(normal, packet.selectPoint)) return;
    reversi::battle::player::Group* group = practice->GetGroup();
    // A forecast belongs to one turn: one sent in turn 7 that arrives in turn 8 is dropped, even
    // if its cell is still legal.
    if (!group || packet.sendTurn != normal->GetBoard()->GetTurnCount()) return;
    for (Object* member : group->GetQueueList()) {
        if (member->GetTPlayerMainId() != packet.playerId) continue;
        // A member marked as waiting ends the whole handling, so no confirmation goes out. The
        // timeout sets this mark on each member of the group to shut out late forecasts.
        if (member->HasSendSynchroWait()) return;
        member->SetSendSynchroPoint(packet.selectPoint);
        if (views_->dock) views_->dock->runSynchroBeatReservationAnimation(member);
    }
    manage_->GetMultiPlayManager()->SendWebsocketClientSynchroForecastDetermined(packet.playerId, packet.selectPoint,
                                                                                 packet.sendTurn);
}

// Second half of the exchange: stores the confirmed cell on the members of the forecasting player,
// plays the dock animation and lifts their wait mark. The stored cell is what checkSynchroBeat
// later compares with the real put.
void Reversi::runMultiSynchroForecastDetermined(const Packet& packet) {
    reversi::battle::mode::Normal* normal = getNormalMode();
    Object* practice = normal ? normal->GetPracticePlayer() : nullptr;
    reversi::battle::player::Group* group = practice ? practice->GetGroup() : nullptr;
    if (!group || packet.sendTurn != normal->GetBoard()->GetTurnCount()) return;
    if (!isGroupPlayerId(packet.targetPlayerId) || !isLegalNow(normal, packet.selectPoint)) return;
    const int64_t own = ownPlayerId();
    std::set<int64_t> handled;
    for (Object* member : group->GetQueueList()) {
        if (member->GetTPlayerMainId() != packet.targetPlayerId) continue;
        // The badge appears only on the forecaster's own device, and once per controlling player:
        // if one player controls two matching members, the first attaches it and the second finds
        // the id in handled.
        if (packet.targetPlayerId == own && !handled.contains(member->GetControlTPlayerMainId()))
            attachSyncrobeatAnimation(member, packet.selectPoint);
        member->SetSendSynchroPoint(packet.selectPoint);
        if (views_->dock) views_->dock->runSynchroBeatReservationAnimation(member);
        member->SetSendSynchroWait(false);
        handled.insert(member->GetControlTPlayerMainId());
    }
}

// Compares each member's forecast with the cell just put. True means that a production was handed
// the rest of the put and will call runPutBeforeGimmick when it reports back; false means that
// nothing here will carry the put on.
bool Reversi::checkSynchroBeat(const Point& cell, Unit* unit) {
    if (!manage_->IsMulti() || !unit || !unit->GetOwner()) return false;
    Object* placer = unit->GetOwner();
    reversi::battle::player::Group* group = placer->GetGroup();
    if (!group) return false;
    const int64_t own = ownPlayerId();
    const Point chosen = placer->GetSelectPoint();
    Views& v = *views_;
    std::set<int64_t> shownFor;
    bool started = false;
    // started is captured by reference, which is sound because this lambda is only called before
    // the function returns. The callback it hands out outlives the call, so that one holds no
    // reference to a local: a weak scene, and a counted reference that keeps the cell and unit
    // data alive.
    const auto continuation = [this, &started, cell, unit]() -> lib::extension::util::CCBIDataCallback {
        // Only the first production carries the put on; the others only play.
        if (std::exchange(started, true)) return nullptr;
        parts::Board::CCSynchroBeatData* data = parts::Board::CCSynchroBeatData::create();
        data->cell = cell;
        data->unit = unit;
        return [self = engine::WeakPtr<Reversi>(this),
                keep = engine::RefPtr<parts::Board::CCSynchroBeatData>(data)](engine::Node*, void*) {
            if (Reversi* alive = self.get()) alive->runPutBeforeGimmick(keep->cell, keep->unit);
        };
    };
    const auto members = group->GetQueueList();
    for (std::size_t i = 0; i < members.size(); ++i) {
        Object* member = members[i];
        const Point forecast = member->GetSendSynchroPoint();
        // A default-made point stands for "no forecast"; such a member neither plays anything nor
        // earns points.
        if (forecast == Point()) continue;
        const bool controlledHere = member->GetControlTPlayerMainId() == own;
        // Only members controlled here reach the insert, and they share one id, so one call starts
        // at most one board production. The first such member with a forecast decides whether it
        // is the success or the failure.
        const bool firstForControl = controlledHere && shownFor.insert(member->GetControlTPlayerMainId()).second;
        if (!(forecast == chosen)) {
            if (firstForControl && v.board) v.board->runSynchroBeatFailedAnimation(forecast, continuation(), nullptr);
            continue;
        }
        if (firstForControl && v.board) {
            v.board->runSynchroBeatSuccessAnimation(forecast, continuation(), nullptr);
            if (manage_->IsMultiOtherTurn()) {
                if (parts::TechnicBeat* gauge = gaugeOf(placer)) gauge->attachBoardSynchroAnimation(placer);
                removeSynchroBeatAnimation();
            }
        }
        // Points go to each member whose forecast hit, whoever controls it and whether or not a
        // production played here. The gauge is found by the member's place in the queue, so both
        // lists have to keep the same order.
        const double points = member->GetTechnicManage()->AddTechnicPointByType(BeatType::BoardSynchro);
        if (i < v.technicBeats.size()) v.technicBeats[i]->addPoint(points);
        if (v.dock && member->GetDeck())
            for (Unit* slotUnit : member->GetDeck()->GetDeckSlotList(static_cast<int32_t>(member->GetDeckNumber())))
                v.dock->runSynchroBeatInvocationAnimation(slotUnit);
    }
    return started;
}

void Reversi::attachSyncrobeatAnimation(Object*, const Point& cell) {
    reversi::battle::mode::Normal* normal = getNormalMode();
    parts::Cell* view =
        views_->board && normal ? views_->board->getCellNode(normal->GetBoard()->GetIndexFromPoint(cell)) : nullptr;
    if (!view) return;
    // Stored in the scene before the badge is looked at, because a move may still be under way. If
    // a second forecast comes while the badge is leaving, the callback lands it on the newer cell.
    synchroBadgeTarget_ = view->getPosition();
    if (synchroBadge_) {
        engine::TimelineManager* timeline = leavingTimeline(synchroBadge_.get());
        if (!timeline) {
            synchroBadge_->setPosition(synchroBadgeTarget_);
            return;
        }
        // Both the scene and the badge are tested again when the sequence ends, as
        // removeSynchroBeatAnimation may have emptied synchroBadge_ in the meantime.
        timeline->setCompletedCallback([self = engine::WeakPtr<Reversi>(this)] {
            Reversi* alive = self.get();
            if (!alive || !alive->synchroBadge_) return;
            alive->synchroBadge_->setPosition(alive->synchroBadgeTarget_);
            if (engine::TimelineManager* again = engine::TimelineManager::forNode(alive->synchroBadge_.get())) {
                // Cleared before the default sequence starts; otherwise the end of that sequence
                // would run this block again and restart it.
                again->setCompletedCallback(nullptr);
                again->runAnimationsForSequenceNamed("default");
            }
        });
        timeline->runAnimationsForSequenceNamed(LEAVE_SEQUENCE);
        return;
    }
    // Files count from 1 and player indices from 0: index 0 loads "1.ccbi", index 2 loads
    // "3.ccbi".
    const std::string file = std::to_string(manage_->GetMultiPlayIndex(ownPlayerId()) + 1) + ".ccbi";
    synchroBadge_ = lib::extension::util::readCCBI(BADGE_DIRECTORY, file);
    if (!synchroBadge_) return;
    synchroBadge_->setPosition(synchroBadgeTarget_);
    synchroBadge_->setScale(getBoardScaleFactor());
    addChild(synchroBadge_.get(), zorder::kSynchroBadge);
}

void Reversi::removeSynchroBeatAnimation() {
    // The member is emptied at once, while the node may still be playing its leaving. A new
    // forecast in that time therefore makes a fresh badge instead of reusing the departing one.
    engine::RefPtr<engine::Node> badge = std::exchange(synchroBadge_, nullptr);
    if (!badge) return;
    engine::TimelineManager* timeline = leavingTimeline(badge.get());
    if (!timeline) {
        badge->removeFromParent();
        return;
    }
    // The badge's own timeline holds this callback: it holds the badge weakly.
    timeline->setCompletedCallback([leaving = engine::WeakPtr<engine::Node>(badge.get())] {
        if (engine::Node* node = leaving.get()) node->removeFromParent();
    });
    timeline->runAnimationsForSequenceNamed(LEAVE_SEQUENCE);
}

} // namespace reversi::scene::battle
