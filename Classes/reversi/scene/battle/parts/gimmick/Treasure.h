#pragma once
// A treasure chest: its run shows the coin of its contents, a particle flies to the money or treasure icon and
// the status display counts the contents in.
#include "lib/orm/VTreasure.h"
#include "reversi/scene/battle/parts/gimmick/LoopingGimmick.h"

namespace reversi::scene::battle::parts::gimmick {

class Treasure : public LoopingGimmick {
public:
    // The treasure effect types that land: money and the copper, silver and gold chests.
    enum E_TreasureEffect : uint32_t { TreasureMoney = 1, TreasureCopper = 7, TreasureSilver = 8, TreasureGold = 9 };

    static Treasure* create();
    bool init(Reversi* reversi, const GimmickSource* source) override;

protected:
    std::string getDirectory() const override;
    std::string getRunFile() const override;
    void runFlight(engine::Vec2 from) override;
    void afterSequence() override;

private:
    lib::orm::VTreasure treasure_; // a copy: the chest may be gone when the credit is made
};

} // namespace reversi::scene::battle::parts::gimmick
