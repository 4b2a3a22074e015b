#pragma once
// The battle scene's part that keeps one view per gimmick lying on the board, and plays their animations when
// the gimmick is put, runs, is blocked and vanishes. The views only animate: the model has applied the effects.
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/EffectPartsBase.h"
#include "reversi/scene/battle/parts/gimmick/GimmickBase.h"

namespace reversi::scene::battle::parts {

class EffectStage;

class Gimmick : public EffectPartsBase {
public:
    using GimmickSource = reversi::battle::gimmick::data::GimmickSource;
    using GimmickBase = gimmick::GimmickBase;
    using Completion = gimmick::GimmickCompletion;

    static Gimmick* create(Reversi* reversi);
    // A part drawing through `stage` in place of the scene's own (tests).
    static Gimmick* create(Reversi* reversi, std::shared_ptr<EffectStage> stage);
    explicit Gimmick(Reversi* reversi);

    // A new view of the source's gimmick type, or null for a type without a view.
    GimmickBase* createGimmickObjectByGimmickSource(const GimmickSource* source);

    // Shows the source's gimmick with its launch (`put`) or as it lies (`set`); nothing when it already has a
    // view or its type has none.
    void put(const GimmickSource* source, Completion completion = nullptr);
    void set(const GimmickSource* source);
    GimmickBase* getGimmick(const GimmickSource* source) const;

    // Runs the gimmick's animation. A source without a view completes at once with a null view, so the battle
    // never waits for an animation that does not exist.
    void invoke(const GimmickSource* source, Completion completion);
    // The run blocked by an ability; a put-destroy gimmick's view goes at once while the block effect plays on.
    void invokeAnti(const GimmickSource* source, Completion completion);
    // The gimmick's time is over: its view vanishes and is forgotten. Nothing without a view.
    void disappear(const GimmickSource* source, Completion completion = nullptr);
    // The view leaves at once and is forgotten. Nothing without a view.
    void remove(const GimmickSource* source);

    // Removes every view, including those still finishing an animation, and cancels their timers.
    void clear();
    void setGimmickVisible(bool visible);
    bool checkAvilable(const std::vector<const GimmickSource*>& list) const;

    // Called by a view: it no longer stands for its source (whose gimmick may be released from now on) but
    // stays on screen until it asks for its removal.
    void forgetSource(GimmickBase* view);
    // Called by a view: takes it off the scene and out of the part, found by its own identity.
    void removeView(GimmickBase* view);

    // The views standing for a source, and those finishing after their source was let go.
    std::size_t getViewCount() const { return views_.size(); }
    std::size_t getLeavingCount() const { return leaving_.size(); }

protected:
    ~Gimmick() override;

private:
    std::map<const GimmickSource*, engine::RefPtr<GimmickBase>> views_;
    std::list<engine::RefPtr<GimmickBase>> leaving_;
};

} // namespace reversi::scene::battle::parts
