#pragma once
// The quest rules of the battle, one per id. A new controller holds the win and lose rules; the battle's
// normal mode adds the sheet-change and turn rules of its stage at boot and hands every rule the sides
// and the board. It stays from the first battle to the end of the process.
#include <map>
#include <memory>

#include "reversi/quest/rule/Rule.h"

namespace reversi::quest::rule {

class ControllerSingleton {
public:
    static ControllerSingleton* GetInstance();
    // Deletes the controller with its rules; the next GetInstance makes a fresh one.
    static void Destroy();
    virtual ~ControllerSingleton() = default;

    // Takes the rule, replacing one held under the same id. Always true.
    bool Add(std::unique_ptr<Rule> rule);
    // Hands every held rule the sides and the board, in id order.
    void SetCommonData(reversi::battle::player::Object* first, reversi::battle::player::Object* second,
                       reversi::battle::board::Board* board);
    // Who answers the rules' questions about the battle, for every rule held and added later; the normal
    // mode installs its answers at boot, beside SetCommonData.
    void SetQuestions(std::shared_ptr<const Questions> questions);
    // False when no rule of that id is held.
    bool HasViolation(E_Rule_Id id) const;
    const Rule* GetRule(E_Rule_Id id) const;

    ControllerSingleton();

private:
    static std::unique_ptr<ControllerSingleton> instance_;
    std::map<E_Rule_Id, std::unique_ptr<Rule>> rules_;
    std::shared_ptr<const Questions> questions_;
};

} // namespace reversi::quest::rule
