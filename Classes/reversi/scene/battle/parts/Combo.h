#pragma once
// The combo counter of the player side's attack: one step per landed attack, with the strong look (letters of
// the combo font, strong label, fire) from the fifth combo on.
#include <string>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/PartsBase.h"

namespace engine {
class Action;
class Node;
} // namespace engine
namespace reversi::scene {
class AbstractBaseScene;
}

namespace reversi::scene::battle::parts {

class Combo : public PartsBase {
public:
    static constexpr unsigned STRONG_FROM = 5;
    static constexpr int Z_FIRE_BACK = 635;
    static constexpr int Z_COMBO = 636;
    static constexpr const char* DIRECTORY = "battle/production/combo/Published-iOS/";

    // `stage` is where the counter is drawn: the battle scene itself in play.
    static Combo* create(Reversi* reversi, AbstractBaseScene* stage);
    Combo(Reversi* reversi, AbstractBaseScene* stage);

    unsigned getCount() const { return count_; }
    // Adds n combos and rebuilds what shows.
    void pushToStack(unsigned n);
    // The count's digits, in letters from the fifth combo on.
    std::string getStackedComboNumString() const;
    static std::string comboText(unsigned count);

    void attachComboNum(bool crossing);
    void removeComboNum();
    void fadeoutAndRemoveComboNum();
    void attachComboLabel();
    void removeComboLabel();
    void fadeoutAndRemoveComboLabel();
    void attachComboLabelStrong();
    void removeComboLabelStrong();
    void fadeoutAndRemoveComboLabelStrong();
    void attachFire();
    void fadeoutAndRemoveFire();
    static engine::Action* createFadeoutAndRemoveAction();
    // End of an attack: everything shown fades or goes; `finish` also forgets the count.
    void disappear();
    void finish();
    void reset();

    engine::Node* getNumber() const { return number_.get(); }
    engine::Node* getLabel() const { return label_.get(); }
    engine::Node* getStrongLabel() const { return strongLabel_.get(); }
    engine::Node* getFireBack() const { return fireBack_.get(); }

protected:
    ~Combo() override = default;

private:
    engine::Node* attachLayout(const char* file, int z);

    AbstractBaseScene* stage_;
    unsigned count_ = 0;
    engine::RefPtr<engine::Node> number_;
    engine::RefPtr<engine::Node> label_;
    engine::RefPtr<engine::Node> strongLabel_;
    engine::RefPtr<engine::Node> fireBack_;
    engine::RefPtr<engine::Node> fireFront_;
};

} // namespace reversi::scene::battle::parts
