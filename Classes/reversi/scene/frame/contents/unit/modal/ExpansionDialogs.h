#pragma once
// The three windows of a unit box expansion: the offer, the confirmation with the box and the jewels before
// and after, and the result as the server reports it. Each tells its post target (the Expansion modal) the
// answer as a notification of the answer's id with no object.
#include <cstdint>

#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace reversi::scene::frame::contents::unit::modal {

// The answers the windows give.
enum E_ExpansionEvent : int32_t {
    EXPANSION_CHOSEN = 1,
    EXPANSION_CANCELLED = 2,
    EXPANSION_CONFIRMED = 3,
    EXPANSION_COMPLETED = 4,
};

inline constexpr const char* EXPANSION_TITLE = "ユニット最大所持枠拡張";
inline constexpr const char* JEWEL_NAME = "ジュエル";
// Places one expansion adds, and the jewels it costs.
inline constexpr uint32_t EXPANSION_SLOTS = 5;
inline constexpr uint32_t EXPANSION_JEWELS = 1;

class ExpansionDialog : public common::dialog::DialogOkCancel {
public:
    static ExpansionDialog* create();
    // The offer for a box of `capacity` places.
    void show(uint32_t capacity);
    const char* typeName() const override { return "ExpansionDialog"; }

protected:
    ~ExpansionDialog() override = default;
};

class ExpansionConfirmDialog : public common::dialog::DialogOkCancel {
public:
    static ExpansionConfirmDialog* create();
    void show(uint32_t capacity, uint32_t jewels);
    const char* typeName() const override { return "ExpansionConfirmDialog"; }

protected:
    ~ExpansionConfirmDialog() override = default;
};

class ExpansionCompleteDialog : public common::dialog::DialogOK {
public:
    static ExpansionCompleteDialog* create();
    // The box before and after as the server answered.
    void show(int64_t before, int64_t after);
    const char* typeName() const override { return "ExpansionCompleteDialog"; }

protected:
    ~ExpansionCompleteDialog() override = default;
};

} // namespace reversi::scene::frame::contents::unit::modal
