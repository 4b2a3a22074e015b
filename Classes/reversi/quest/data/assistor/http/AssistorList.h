#pragma once
// The assist candidates offered for a stage.
#include <vector>

#include "lib/orm/VAssistorMain.h"

namespace reversi::quest::data::assistor::http {

class AssistorList {
public:
    virtual ~AssistorList() = default;

    // Always true: every v_assistor_main row, in order.
    bool InitWithGameDataManager();

    std::vector<lib::orm::VAssistorMain> vAssistorMainList;
};

} // namespace reversi::quest::data::assistor::http
