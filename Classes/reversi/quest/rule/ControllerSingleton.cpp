/*
 * Owns the quest rules by id and passes them the battle's sides, board and answers. SetCommonData
 * reaches the rules held at that moment, so it has to follow the last Add; answers may be set
 * before or after. HasViolation then asks a single rule about the battle as it stands.
 */
#include "reversi/quest/rule/ControllerSingleton.h"

#include "reversi/quest/rule/battle/LoseHitPoint.h"
#include "reversi/quest/rule/battle/WinHitPoint.h"

namespace reversi::quest::rule {

std::unique_ptr<ControllerSingleton> ControllerSingleton::instance_;

ControllerSingleton* ControllerSingleton::GetInstance() {
    if (!instance_) instance_ = std::make_unique<ControllerSingleton>();
    return instance_.get();
}

void ControllerSingleton::Destroy() { instance_.reset(); }

ControllerSingleton::ControllerSingleton() {
    Add(std::make_unique<battle::WinHitPoint>());
    Add(std::make_unique<battle::LoseHitPoint>());
}

bool ControllerSingleton::Add(std::unique_ptr<Rule> rule) {
    // A rule added after SetQuestions gets the answers here; before that it gets null.
    rule->SetQuestions(questions_.get());
    // Read before the move below empties the pointer.
    const E_Rule_Id id = rule->GetId();
    rules_[id] = std::move(rule);
    return true;
}

void ControllerSingleton::SetCommonData(reversi::battle::player::Object* first, reversi::battle::player::Object* second,
                                        reversi::battle::board::Board* board) {
    for (auto& [id, rule] : rules_) rule->SetData(first, second, board);
}

void ControllerSingleton::SetQuestions(std::shared_ptr<const Questions> questions) {
    // This may delete the previous answers, to which the rules hold plain pointers, so each rule
    // is given the new one at once.
    questions_ = std::move(questions);
    for (auto& [id, rule] : rules_) rule->SetQuestions(questions_.get());
}

bool ControllerSingleton::HasViolation(E_Rule_Id id) const {
    const auto found = rules_.find(id);
    return found != rules_.end() && found->second->HasViolation();
}

const Rule* ControllerSingleton::GetRule(E_Rule_Id id) const {
    const auto found = rules_.find(id);
    return found == rules_.end() ? nullptr : found->second.get();
}

} // namespace reversi::quest::rule
