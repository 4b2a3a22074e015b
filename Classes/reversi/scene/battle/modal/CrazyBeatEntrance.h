/*
 * Declares the entrance as one node that holds its button, guide and wipe and moves between them
 * as touches and animations end. The owner creates it, listens for the four ids and calls
 * swapCrazyBeatEntranceAnimation when the second wipe may play. Several steps are virtual, so a
 * variant can swap its animations or wipe folder while keeping the touch handling and reports.
 */
#pragma once
// The entrance button of the beat mode, laid over the battle when the technic gauge is full: holding it and
// swiping up by 50 points opens the mode, then the wipe plays into it. Reports to the battle scene under
// ids 33 to 36.
#include "engine/core/RefPtr.h"
#include "reversi/scene/AbstractBaseScene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TimelineReader;
namespace ui {
class Button;
}
} // namespace engine
namespace reversi::battle {
class Manage;
}

namespace reversi::scene::battle::modal {

class CrazyBeatEntrance : public AbstractBaseScene {
public:
    // The guide's kinds under id 33.
    enum class E_CrazyBeat_Entrance_Animation : int32_t { Released = 1, Held = 2 };

    // Payload of ID_SWITCHED, telling the receiver whether a hold has begun or was let go.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(E_CrazyBeat_Entrance_Animation kind);
        E_CrazyBeat_Entrance_Animation kind = E_CrazyBeat_Entrance_Animation::Released;

    protected:
        // Protected so that outside code cannot delete it directly; its lifetime is left to
        // reference counting.
        ~CCNotificationData() override = default;
    };

    static constexpr int TAG_OK_HIT = 2;
    static constexpr int TAG_OK_SPRITE = 1;
    // Measured in the coordinates of touch.getLocation(), and reaching exactly this distance
    // already opens.
    static constexpr float CRAZYBEAT_SWIPE_THRESHOLD = 50.0f;
    // Child order of the wipe; the button, shine and guide are added without one, so the wipe is
    // drawn over them.
    static constexpr int Z_WIPE = 5000;
    static constexpr int ID_SWITCHED = 33;
    static constexpr int ID_OPENED = 34;
    static constexpr int ID_ENTERED = 35;
    static constexpr int ID_STARTING = 36;
    static constexpr const char* GAUGE_DIRECTORY = "battle/production/crazy_beat_gauge/Published-iOS/";
    static constexpr const char* ARROW_DIRECTORY = "battle/production/crazy_beat_arrow_icon/Published-iOS/";
    static constexpr const char* WIPE_DIRECTORY = "battle/production/crazy_beat_wipe/Published-iOS/";
    static constexpr const char* HOLD_SOUND = "sound/se/combo_22";
    static constexpr const char* OPEN_SOUND = "sound/se/skill_accumulate";

    static CrazyBeatEntrance* create();
    bool init() override;

    void destroyButton();
    // The OK sprite inside the button animation, or null.
    engine::Node* getOKButton() const;
    // Gives (0, 0) when the sprite is missing, which a caller cannot tell from a real position at
    // the origin.
    engine::Vec2 getOKButtonWorldPosition() const;
    // The beat scene is ready: the wipe out plays.
    void swapCrazyBeatEntranceAnimation();

    virtual void attachCrazyBeatNaviAnimation();
    virtual void riseMultiBeat() {}
    virtual void createCrazyBeatNaviAnimation();
    // An override must make sure that the step's report still goes out, through done or directly,
    // or the owner waits for it in vain.
    virtual void createCrazyBeatEntranceAnimation(const std::string& file, engine::Callback<void(engine::Node*)> done);

    void setVisible(bool visible) override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    // Stays true once the swipe has succeeded; nothing here sets it back, so one entrance opens
    // once.
    bool isOpened() const { return opened; }
    bool isGuideActive() const { return guideActive; }
    const engine::Rect& getTouchRect() const { return touchRect; }
    engine::ui::Button* getButton() const { return button.get(); }
    engine::Node* getGuide() const { return guide.get(); }
    engine::Node* getWipe() const { return wipe.get(); }
    const std::vector<unsigned>& getLoopingSounds() const { return loopingSounds; }
    void setBattleManage(reversi::battle::Manage* manage) { battleManage = manage; }
    const char* typeName() const override { return "CrazyBeatEntrance"; }

    CrazyBeatEntrance() = default;

protected:
    ~CrazyBeatEntrance() override;

    virtual void attachCrazyBeatButton();
    // Makes the widget on the hit node of `animation` and the touch rectangle.
    void attachButtonWidget(engine::Node* animation);
    void moveCrazyBeatNaviAnimation();
    void onFinishedCrazyBeatNaviAnimation(engine::Node* node);
    void onFinishedCrazyBeatEntranceAnimation(engine::Node* node);
    void onFinishedCrazyBeatSwapAnimation(engine::Node* node);
    void notifyOpenEntranceCrazyBeat();
    void notifyEntranceCrazyBeat();
    void notifyStartingCrazyBeat();
    void report(int id, engine::Ref* data);
    void releaseGuide();
    void stopLoopingSounds();
    void destroyGuide();
    void destroyEntrance();
    virtual const char* wipeDirectory() const { return WIPE_DIRECTORY; }

    // Where the latest touch began; the swipe distance is taken from here. It is written before
    // the rectangle is tested, so it changes even for a touch that is refused.
    engine::Vec2 touchStart;
    bool opened = false;
    // Effect ids returned by PlaySE for sounds that loop until stopped by id.
    std::vector<unsigned> loopingSounds;
    // Computed once when the widget is made, so it does not follow a button that is moved or
    // scaled later.
    engine::Rect touchRect;
    engine::RefPtr<engine::ui::Button> button;
    engine::RefPtr<engine::Node> buttonAnimation;
    engine::RefPtr<engine::Node> shine;
    engine::RefPtr<engine::Node> guide;
    // Kept beside the node because the exit sequence is started through this reader's timeline
    // manager.
    engine::RefPtr<engine::TimelineReader> guideReader;
    engine::RefPtr<engine::Node> wipe;
    engine::RefPtr<engine::TimelineReader> wipeReader;
    // True from the start of a hold until the guide is destroyed, including the exit animation
    // after a successful swipe.
    bool guideActive = false;
    reversi::battle::Manage* battleManage = nullptr; // not owned
};

} // namespace reversi::scene::battle::modal
