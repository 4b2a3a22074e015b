// The multiplayer side of the scene that the task machine relies on: which messages each task accepts, the
// per-frame hand-over of one accepted message, and another player's timing beat held for replay.
#include "reversi/battle/multi/Adapter.h"
#include "reversi/scene/battle/ReversiViews.h"

namespace reversi::scene::battle {

void Reversi::InitializeAppropriateMethodIdList() {
    appropriateMethods_.clear();
    for (int32_t task = 0; task < kTaskCount; ++task) appropriateMethods_[static_cast<E_TaskId>(task)];
    const std::vector<int32_t> turnActive = {3000,  3001,  4000,  4001,  7000,  8000, 9000,  10000, 10001,
                                             1003,  1004,  11000, 11001, 4002,  3002, 12000, 3003,  13000,
                                             14000, 14001, 15000, 20001, 20000, 7000, 7001,  7002,  7003};
    const std::vector<int32_t> turnFlags = {3001, 20001, 20000};
    const std::vector<int32_t> result = {5000,  10000, 10001, 11000, 11001, 14000,
                                         14001, 15000, 9000,  15001, 20001, 20000};
    const std::vector<int32_t> dialogs = {7001, 7002, 7003, 4000, 4000, 12000, 9000, 3002, 4001, 3001, 4002, 8000};
    const std::vector<int32_t> attacks = {7000, 9000};
    appropriateMethods_[E_TaskId::TurnActive] = turnActive;
    for (E_TaskId task : {E_TaskId::TurnChangeModal, E_TaskId::SkillFinishing, E_TaskId::BeatFinishing})
        appropriateMethods_[task] = turnFlags;
    appropriateMethods_[E_TaskId::ResultModal] = result;
    for (E_TaskId task : {E_TaskId::GiveUpModal, E_TaskId::MenuModal, E_TaskId::HelpPage, E_TaskId::ItemPage,
                          E_TaskId::SoundPage, E_TaskId::SkillDialog})
        appropriateMethods_[task] = dialogs;
    for (E_TaskId task :
         {E_TaskId::UnitPut, E_TaskId::AttackPickup, E_TaskId::Unused14, E_TaskId::PlayerAttack, E_TaskId::Unused30})
        appropriateMethods_[task] = attacks;
    appropriateMethods_[E_TaskId::FlipAnimation] = {7000};
    appropriateMethods_[E_TaskId::BeatRunning] = {12000, 8002, 9000, 20001, 20001, 20000};
    appropriateMethods_[E_TaskId::WaitHostWin] = {16000, 15001, 9000};
}

const std::vector<int32_t>& Reversi::getAppropriateMethods(E_TaskId task) const {
    static const std::vector<int32_t> none;
    const auto found = appropriateMethods_.find(task);
    return found == appropriateMethods_.end() ? none : found->second;
}

void Reversi::dispatchMultiPlayMessage() {
    reversi::battle::multi::Adapter* adapter = manage_->GetMultiPlayAdapter();
    const std::vector<int32_t>& accepted = getAppropriateMethods(taskId_);
    if (!adapter || accepted.empty()) return;
    reversi::battle::multi::Adapter::ReceivePacketData packet;
    if (adapter->getAppropriateAction(std::vector<int>(accepted.begin(), accepted.end()), &packet))
        runMultiPlayAction(packet);
}

void Reversi::runMultiPlayAction(const reversi::battle::multi::Adapter::ReceivePacketData&) {
    // TODO(seam): the handlers of the received methods (turn flags, puts, skills, beats, cheers, disconnects
    // and give-ups) come with the multiplayer dispatch.
}

Reversi::TimingBeatStackData Reversi::pickStackBeatData() {
    TimingBeatStackData picked = stackBeatData_;
    stackBeatData_ = TimingBeatStackData();
    return picked;
}

bool Reversi::isExistsTimingBeatStack() const {
    return manage_ && manage_->IsMultiOtherTurn() && stackBeatData_.scale != 0;
}

} // namespace reversi::scene::battle
