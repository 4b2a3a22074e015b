#pragma once
// The entrance button of a multiplayer battle: the peer whose turn it is swipes it open for everybody; the
// others rise into the mode when the opening message arrives.
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"

namespace reversi::scene::battle::modal {

class MultiBeatEntrance : public CrazyBeatEntrance {
public:
    static constexpr const char* GAUGE_DIRECTORY = "battle/production/multi_beat_gauge/Published-iOS/";
    static constexpr const char* ARROW_DIRECTORY = "battle/production/multi_beat_arrow_icon/Published-iOS/";
    static constexpr const char* WIPE_DIRECTORY = "battle/production/multi_beat_wipe/Published-iOS/";

    static MultiBeatEntrance* create(reversi::battle::Manage* manage);
    bool init() override;

    bool onTouchBegan(engine::Touch& touch) override;
    // Another peer opened the mode: the guide leaves as if this player had swiped.
    void riseMultiBeat() override;
    void createCrazyBeatNaviAnimation() override;
    void createCrazyBeatEntranceAnimation(const std::string& file, engine::Callback<void(engine::Node*)> done) override;
    const char* typeName() const override { return "MultiBeatEntrance"; }

    MultiBeatEntrance() = default;

protected:
    ~MultiBeatEntrance() override = default;

    // The multiplayer button is "all_host.ccbi" alone.
    void attachCrazyBeatButton() override { attachMultiBeatButton(); }
    void attachMultiBeatButton();
    const char* wipeDirectory() const override { return WIPE_DIRECTORY; }
};

} // namespace reversi::scene::battle::modal
