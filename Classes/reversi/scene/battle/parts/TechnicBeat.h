#pragma once
// The technic-point gauge of one member of the player's group: the bar that fills with the points of the
// member's beats, the beat titles that pop up over it, the rise just earned, the power-up effect when the
// technic level rises and the ready effect when the beat mode may be entered; in multiplayer also the
// member's name and the good-job cheer. The scene creates one per member, in group order.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "lib/extension/gauge/CustomGauge.h"
#include "reversi/battle/player/technic/Manage.h"

namespace reversi::battle {
class Manage;
}
namespace reversi::battle::player {
class Object;
}
namespace reversi::scene {
class AbstractBaseScene;
}
namespace engine {
class TimelineManager;
}

namespace reversi::scene::battle::parts {

class TechnicBeat : public engine::Ref {
public:
    using Object = reversi::battle::player::Object;
    using BattleManage = reversi::battle::Manage;
    using E_Beat_Type = reversi::battle::player::technic::Manage::E_Beat_Type;

    // The three pictures of the gauge and where they stand, by the size of the group.
    struct Config {
        std::string background;
        std::string bar;
        std::string frame;
        engine::Vec2 point{0, 0};
        static Config forMembers(unsigned members);
    };

    // A beat title waiting to be shown or on screen.
    class BeatAnimationObject : public engine::Ref {
    public:
        static BeatAnimationObject* create();
        bool init() { return true; }
        E_Beat_Type type = E_Beat_Type::BoardSynchro;
        int32_t order = 0;
        bool flag = false;

    protected:
        ~BeatAnimationObject() override = default;
    };

    // Posted under id 38 at the end of the solo fill: kind 1 at the maximum of technic points, else 2.
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(int32_t kind, bool maximum);
        int32_t kind = 0;
        bool maximum = false;

    protected:
        ~CCNotificationData() override = default;
    };

    struct BeatEntry {
        E_Beat_Type type;
        bool counts;
        bool flag;
    };

    static constexpr float GAUGE_SPEED = 50;
    static constexpr float MULTI_POINT_COEFFICIENT = 4;

    static TechnicBeat* create(AbstractBaseScene* scene, const engine::ValueMap& layout, Object* member,
                               BattleManage* battleModel);
    TechnicBeat(AbstractBaseScene* scene, const engine::ValueMap& layout, Object* member, BattleManage* battleModel);

    // Loads the title pictures and builds the gauge, the value label and, in multiplayer, the name.
    bool init();

    // Queues points × the coefficient on the gauge and shows the rise; non-positive points do nothing.
    void addPoint(double points);
    void addPointForDebug(double points);
    void accelSpeedForDebug();
    void startGaugeAnimation();
    void resetGauge();
    void removeGauge();
    void setPointCoefficient(float coefficient) { pointCoefficient_ = coefficient; }
    float getPointCoefficient() const { return pointCoefficient_; }

    // Beats.
    void entryBeat(E_Beat_Type type, bool flag);
    void entryBeat(E_Beat_Type type, bool counts, bool flag);
    void attachEntriedBeatAnimationsAndClear(Object* member);
    void attachBeatAnimations(const std::map<E_Beat_Type, int32_t>& beats, bool flag);
    void attachBeatAnimation(E_Beat_Type type);
    void attachBoardSynchroAnimation(Object* member);
    void attachCornerBeatAnimation(Object* member);
    void attachLineBeatAnimation(Object* member);
    void attachPassBeatAnimation(Object* member);
    void attachBoardAdvantageAnimation(Object* member);
    void attachAllColorAnimation(Object* member);
    void attachFastBeatAnimation(Object* member);
    void detachBeatAnimation();
    // A beat shown at once: its points for the member, then its title.
    void attachDirectBeat(E_Beat_Type type, Object* member);

    // Effects.
    void attachGaugeMaxAnimation();
    void attachReadyCrazyBeatAnimation();
    void attachReadyMultiBeatAnimation();
    void detachGaugeFullAnimation();
    void attachAnimationGoodJob();

    // Multiplayer names.
    void setPlayerName(const std::string& text);
    void setNameLabelVisible(bool visible);
    void swapParentScene(AbstractBaseScene* scene, int gaugeZ, int labelZ);

    double calcCurrentTechnicBeatLevel() const;

    // The title file of a beat type.
    static std::string beatTitleFile(E_Beat_Type type);
    // The name as the base shows it: at most four characters, then "…".
    static std::string shortenName(const std::string& name);

    lib::extension::CustomGauge* getGauge() const { return gauge_.get(); }
    engine::Label* getValueLabel() const { return valueLabel_.get(); }
    engine::Label* getNameLabel() const { return nameLabel_.get(); }
    engine::Node* getReadyEffect() const { return readyEffect_.get(); }
    const std::list<engine::RefPtr<engine::Node>>& getBeatNodes() const { return beatNodes_; }
    size_t getPendingBeatCount() const { return pendingBeats_.size(); }
    const std::list<BeatEntry>& getEntriedBeats() const { return entriedBeats_; }

protected:
    ~TechnicBeat() override;

private:
    bool isMulti() const;
    unsigned memberCount() const;
    char memberLetter() const;
    // A key as it stands in solo, or with the group size and the member's letter.
    std::string layoutKey(const std::string& key) const;
    // A multiplayer key: the prefix and the member's letter.
    std::string multiKey(const char* prefix) const;
    engine::Vec2 positionOf(const std::string& key) const;
    void buildGauge();
    void buildName();
    void showRise();
    void onFinishNormal();
    void onGaugeMax();
    void onFinishGaugeMaxFully();
    void onAccumulateEnded(engine::Node* node);
    void startBeatTitle(engine::Node* starter, BeatAnimationObject* title);
    void onBeatTitleEnded(engine::Node* title);
    void addBurst(const std::string& key, const std::string& frame);
    void fadeOutValue();

    std::list<BeatEntry> entriedBeats_;
    std::list<engine::RefPtr<engine::Node>> beatNodes_;
    std::list<engine::RefPtr<engine::Node>> pendingBeats_;
    AbstractBaseScene* scene_;
    Object* member_;
    engine::ValueMap layout_;
    engine::RefPtr<lib::extension::CustomGauge> gauge_;
    engine::RefPtr<engine::Label> valueLabel_;
    engine::RefPtr<engine::Node> readyEffect_;
    engine::TimelineManager* readyManager_ = nullptr;
    bool gaugeFull_ = false;
    engine::RefPtr<engine::Sprite> nameBase_;
    engine::RefPtr<engine::Label> nameLabel_;
    BattleManage* battleModel_;
    float pointCoefficient_ = 1;
};

} // namespace reversi::scene::battle::parts
