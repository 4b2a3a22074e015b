#pragma once
// The animated picture of a unit: its waiting frames, 0.2 s each, looping for ever.
#include <string>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

namespace reversi::unit {
class MasterUnitMain;
}

namespace reversi::scene::common::unit {

class UnitSprite : public engine::Sprite {
public:
    static constexpr float FRAME_SECONDS = 0.2f;

    static UnitSprite* create();
    // Loads the unit's sheet and stands the picture on its feet.
    void setUnit(unsigned masterUnitId);
    // Frames 1, 2, ... as long as the sheet has them; the first returns at the end of each loop.
    void createAnimation();
    int getFrameCount() const { return frameCount_; }
    const reversi::unit::MasterUnitMain* getMasterUnit() const { return master_; }

    static std::string getUnitPlistName(unsigned id);
    static std::string getUnitFrameName(unsigned id, int frame);

    const char* typeName() const override { return "UnitSprite"; }

protected:
    ~UnitSprite() override = default;

private:
    const reversi::unit::MasterUnitMain* master_ = nullptr;
    unsigned masterUnitId_ = 0;
    int frameCount_ = 0;
    engine::RefPtr<engine::Animation> animation_;
    engine::RefPtr<engine::Action> animate_;
};

} // namespace reversi::scene::common::unit
