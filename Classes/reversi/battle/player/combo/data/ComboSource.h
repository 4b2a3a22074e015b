#pragma once
// One combo of the current turn: a flipped disc, or a disc that a skill blew away or turned over.
#include <cstdint>

namespace reversi::battle::player::combo::data {

enum class E_Combo_Type : uint32_t { Plain = 0, Flip = 1 };

class ComboSource {
public:
    ComboSource() = default;
    explicit ComboSource(E_Combo_Type type) : comboType(type) {}
    virtual ~ComboSource() = default;

    E_Combo_Type GetComboType() const { return comboType; }
    void SetComboType(const E_Combo_Type& type) { comboType = type; }

private:
    E_Combo_Type comboType = E_Combo_Type::Plain;
};

} // namespace reversi::battle::player::combo::data
