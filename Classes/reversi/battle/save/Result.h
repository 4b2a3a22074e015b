#pragma once
// The finished battle whose result the server has not yet accepted: one slot, the result screen's input.
#include "reversi/battle/save/AbstractManage.h"

namespace reversi::battle::save {

class Result : public AbstractManage {
public:
    enum E_Slot : int { StageFinishData = 1 };

    using AbstractManage::AbstractManage;
    void InitListInformation() override { SetFileInformation(StageFinishData, "p_0000.dat"); }
};

} // namespace reversi::battle::save
