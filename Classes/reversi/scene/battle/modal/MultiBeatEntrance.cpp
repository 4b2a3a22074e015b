/*
 * Adapts the swipe entrance of CrazyBeatEntrance to a battle between several peers. It swaps in
 * the multiplayer button and guide animations, lets a touch through only on the player's own turn,
 * and adds a way to open without a touch. The swipe itself stays with the base class.
 */
#include "reversi/scene/battle/modal/MultiBeatEntrance.h"

#include "engine/layout/timeline/TimelineReader.h"
#include "engine/widgets/Button.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/Manage.h"

namespace reversi::scene::battle::modal {

namespace {
using Done = engine::Callback<void(engine::Node*)>;
}

MultiBeatEntrance* MultiBeatEntrance::create(reversi::battle::Manage* manage) {
    auto* entrance = engine::makeAutoreleasedFrom<MultiBeatEntrance>();
    // The manage is set before init runs, so it is already there for whatever init builds.
    entrance->setBattleManage(manage);
    return entrance->init() ? entrance : nullptr;
}

bool MultiBeatEntrance::init() { return CrazyBeatEntrance::init(); }

void MultiBeatEntrance::attachMultiBeatButton() {
    buttonAnimation = lib::extension::util::readCCBI(GAUGE_DIRECTORY, "all_host.ccbi");
    // If the animation cannot be read, there is no button to attach and the entrance stays without
    // one.
    if (!buttonAnimation) return;
    addChild(buttonAnimation.get());
    attachButtonWidget(buttonAnimation.get());
}

// Without a manage the touch is refused as well.
bool MultiBeatEntrance::onTouchBegan(engine::Touch& touch) {
    // Only the peer whose turn it is opens the mode.
    if (!battleManage || !battleManage->IsMultiSelfTurn()) return false;
    return CrazyBeatEntrance::onTouchBegan(touch);
}

// Marks the entrance as opened, hides the button if there is one and sends the guide off; no touch
// is involved.
void MultiBeatEntrance::riseMultiBeat() {
    opened = true;
    if (button) button->setVisible(false);
    moveCrazyBeatNaviAnimation();
}

void MultiBeatEntrance::createCrazyBeatNaviAnimation() {
    engine::TimelineReader* reader = nullptr;
    guide = lib::extension::util::readCCBI(
        ARROW_DIRECTORY, "1.ccbi",
        Done::weak(static_cast<CrazyBeatEntrance*>(this), &MultiBeatEntrance::onFinishedCrazyBeatNaviAnimation), true,
        &reader);
    guideReader = reader;
    if (guide) addChild(guide.get());
    guideActive = true;
}

void MultiBeatEntrance::createCrazyBeatEntranceAnimation(const std::string& file, Done done) {
    CrazyBeatEntrance::createCrazyBeatEntranceAnimation(file, std::move(done));
}

} // namespace reversi::scene::battle::modal
