#pragma once
// The skeleton of the bomb, warp and damage-floor views: one file read with its timelines lies on the cell;
// "disappear" plays its timeline, then calls the completion and removes the view.
#include "engine/layout/timeline/TimelineManager.h"
#include "reversi/scene/battle/parts/gimmick/GimmickBase.h"

namespace reversi::scene::battle::parts::gimmick {

class TimelineGimmick : public GimmickBase {
public:
    void disappear(GimmickCompletion completion) override;

protected:
    // Reads `file` of `directory` as the lying node and starts `timeline` ("" for the file's own).
    void placeTimelineNode(const std::string& directory, const std::string& file, const std::string& timeline);
    // Runs a timeline of the lying node; `done` follows its end (at once when the node or timeline is missing).
    void runTimeline(const std::string& name, engine::Callback<void()> done);

private:
    void onTimelineEnd();
    engine::RefPtr<engine::TimelineManager> manager_;
    engine::Callback<void()> timelineDone_;
};

// A bomb: lies with "launch", explodes with "run" and stays.
class Bomb : public TimelineGimmick {
public:
    static Bomb* create();
    void put(GimmickCompletion completion) override;
    void invoke(GimmickCompletion completion) override;
};

// A floor of one element: launched once over the cell, the square lies; a run hurts with "damage.ccbi".
class DamageFloor : public TimelineGimmick {
public:
    static DamageFloor* create();
    bool init(Reversi* reversi, const GimmickSource* source) override;
    void put(GimmickCompletion completion) override;
    void invoke(GimmickCompletion completion) override;

private:
    uint32_t element_ = 1;
};

} // namespace reversi::scene::battle::parts::gimmick
