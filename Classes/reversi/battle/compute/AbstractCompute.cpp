/*
 * Holds the state of one compute run, from the players and input taken by Init to the result
 * dropped by Destroy. Guts works in two phases over shared lists: candidates are gathered before
 * the hits, and the dead among them are revived after the last one. A successful Init empties both
 * lists, so a reused instance does not carry players over from its previous run.
 */
#include "reversi/battle/compute/AbstractCompute.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Object.h"

#include <algorithm>
#include <utility>

namespace reversi::battle::compute {

namespace {
using EffectData = effect::data::master::EffectData;
constexpr int32_t kGutsHitPoint = 1;
} // namespace

AbstractCompute::~AbstractCompute() { AbstractCompute::Destroy(); }

bool AbstractCompute::Init(Board* playedBoard, Object* practice, Object* target, std::unique_ptr<Option> input) {
    board = playedBoard;
    practicePlayer = practice;
    targetPlayer = target;
    if (!board || !practicePlayer || !targetPlayer) return false;
    option = std::move(input);
    result = CreateResult();
    if (!result) return false;
    result->practicePlayer = practicePlayer;
    result->targetPlayer = targetPlayer;
    gutsCandidates.clear();
    invokedGutsPlayers.clear();
    return true;
}

void AbstractCompute::Destroy() {
    result.reset();
    option.reset();
}

// A hit that works out at 0 or -20 still deals 1.
uint32_t AbstractCompute::CorrectMinimumDamage(long long value) {
    if (value <= 0) return 1;
    return static_cast<uint32_t>(value);
}

void AbstractCompute::CheckGutsAction(Object* player) {
    // A player hit several times in a run is listed once, so it is revived and reported once.
    if (!player || HasGutsPlayer(player)) return;
    if (player->GetEffectManage()->GetListByEffectType(EffectData::Guts, false).empty()) return;
    gutsCandidates.push_back(player);
}

bool AbstractCompute::HasGutsPlayer(const Object* player) const {
    return std::find(gutsCandidates.begin(), gutsCandidates.end(), player) != gutsCandidates.end();
}

void AbstractCompute::ExecGutsAction() {
    for (Object* candidate : gutsCandidates) {
        if (!candidate->IsDied()) continue;
        candidate->SetHp(kGutsHitPoint, false);
        invokedGutsPlayers.push_back(candidate);
    }
}

} // namespace reversi::battle::compute
