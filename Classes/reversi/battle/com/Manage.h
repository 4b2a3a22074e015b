#pragma once
// The computer opponent: where to put the disc, and whether the enemy's front unit uses its skill.
#include "lib/Noncopyable.h"
#include "reversi/battle/com/situation/board/Com.h"
#include "reversi/battle/com/situation/skill/Com.h"

#include <memory>

namespace reversi::battle::com {

class Manage : public lib::Noncopyable {
public:
    Manage();
    ~Manage() override;

    situation::board::Com* GetBoardCom() const { return boardCom.get(); }
    situation::skill::Com* GetSkillCom() const { return skillCom.get(); }

private:
    std::unique_ptr<situation::board::Com> boardCom;
    std::unique_ptr<situation::skill::Com> skillCom;
};

} // namespace reversi::battle::com
