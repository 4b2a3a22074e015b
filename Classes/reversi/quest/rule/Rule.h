#pragma once
// One way a quest stage can end a battle besides the board itself. A rule reads the two sides and the board
// live through the pointers it was given and keeps no state of its own beyond its limit.
#include <cstdint>

#include "reversi/quest/rule/Questions.h"

namespace reversi::quest::rule {

enum class E_Rule_Id : int {
    DeckElement = 0,
    DeckCost = 1,
    DeckMember = 2,
    BoardTurn = 3,
    BoardSheetChange = 4,
    Skill = 5,
    LeaderSkill = 6,
    WinHitPoint = 7,
    LoseHitPoint = 8,
};

class Rule {
public:
    explicit Rule(E_Rule_Id id) : id_(id) {}
    Rule(const Rule&) = delete;
    Rule& operator=(const Rule&) = delete;
    virtual ~Rule() = default;

    virtual bool HasViolation() const = 0;
    // The player's side, the enemy side (in a solo battle) and the board; not owned.
    virtual void SetData(reversi::battle::player::Object* first, reversi::battle::player::Object* second,
                         reversi::battle::board::Board* board);
    // Who answers the rule's questions about the battle; not owned.
    void SetQuestions(const Questions* questions) { questions_ = questions; }
    E_Rule_Id GetId() const { return id_; }

protected:
    reversi::battle::player::Object* first_ = nullptr;
    reversi::battle::player::Object* second_ = nullptr;
    reversi::battle::board::Board* board_ = nullptr;
    const Questions* questions_ = nullptr;

private:
    E_Rule_Id id_;
};

// A rule with a limit; a limit of 0 never ends the battle.
class LimitRule : public Rule {
public:
    using Rule::Rule;
    void SetLimit(uint32_t limit) { limit_ = limit; }
    uint32_t GetLimit() const { return limit_; }

protected:
    uint32_t limit_ = 0;
};

// A rule that exists by id only and is never violated.
template <E_Rule_Id Id>
class NeverViolated : public Rule {
public:
    NeverViolated() : Rule(Id) {}
    bool HasViolation() const override { return false; }
};

} // namespace reversi::quest::rule
