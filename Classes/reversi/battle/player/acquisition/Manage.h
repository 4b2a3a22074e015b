#pragma once
// What a participant gains in a battle: experience, money and the kinds of items picked up.
#include "lib/Noncopyable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::player::acquisition {

class Manage : public lib::Noncopyable {
public:
    // The item kinds (the reward's `effect_type`, given by the server) that the result lists; any other kind
    // is dropped.
    static constexpr std::array<uint32_t, 4> KEPT_ITEM_KINDS = {3, 7, 8, 9};

    explicit Manage(Object* participant) : owner(participant) {}

    Object* GetOwner() const { return owner; }
    void AddExp(uint32_t value) { exp += value; }
    void AddMoney(uint32_t value) { money += value; }
    uint32_t GetExp() const { return exp; }
    uint32_t GetMoney() const { return money; }
    // Appends the kind only when it is one that is kept.
    void AddItem(uint32_t kind);
    std::vector<uint32_t> GetItemList() const { return items; }

    // A resumed battle restores what had been gained.
    void Restore(uint32_t savedExp, uint32_t savedMoney, std::vector<uint32_t> savedItems);

private:
    Object* owner; // not owned
    uint32_t exp = 0;
    uint32_t money = 0;
    std::vector<uint32_t> items;
};

} // namespace reversi::battle::player::acquisition
