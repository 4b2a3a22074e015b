/*
 * Plays gimmicks whose animations are named timelines of one file lying on the cell.
 * `placeTimelineNode` reads the file and routes its manager's end callback to `onTimelineEnd`;
 * `runTimeline` stores what should follow in `timelineDone_` and starts a timeline by name. The
 * node has to be placed before a timeline is run, or the follow-up comes at once without any
 * animation. The damage floor plays its launch and its damage from separate files over the cell.
 */
#include "reversi/scene/battle/parts/gimmick/TimelineGimmick.h"

#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/scene/battle/parts/EffectStage.h"

namespace reversi::scene::battle::parts::gimmick {

namespace {
constexpr uint32_t kBombFolder = 7;
constexpr uint32_t kDamageFloorFolder = 14;
} // namespace

void TimelineGimmick::placeTimelineNode(const std::string& directory, const std::string& file,
                                        const std::string& timeline) {
    engine::TimelineManager* manager = nullptr;
    engine::Node* node = lib::extension::util::readCCBIWithAnimationManager(directory, file, nullptr, &manager);
    manager_ = manager;
    if (manager) {
        // Weak, because the view holds the manager and the manager holds this callback: a strong
        // pointer would close a cycle and keep both alive.
        engine::WeakPtr<TimelineGimmick> self(this);
        manager->setCompletedCallback([self] {
            if (TimelineGimmick* view = self.get()) view->onTimelineEnd();
        });
    }
    placeAnimationNode(node);
    if (manager && !timeline.empty()) manager->runAnimationsForSequenceNamed(timeline);
}

// One callback is kept at a time, so a second run started before the first has ended replaces the
// first one's `done`.
void TimelineGimmick::runTimeline(const std::string& name, engine::Callback<void()> done) {
    timelineDone_ = std::move(done);
    if (!manager_ || manager_->getSequenceDuration(name) < 0 || !getAnimationNode()) {
        // Nothing to wait for: the caller goes on at once.
        onTimelineEnd();
        return;
    }
    manager_->runAnimationsForSequenceNamed(name);
}

void TimelineGimmick::onTimelineEnd() {
    // Emptied before the call, so that `done` may start another timeline and store its own
    // callback without losing it.
    engine::Callback<void()> done = std::move(timelineDone_);
    timelineDone_ = nullptr;
    engine::RefPtr<TimelineGimmick> keep(this);
    done();
}

void TimelineGimmick::disappear(GimmickCompletion completion) {
    disappearCompletion_ = std::move(completion);
    // Let go before the timeline plays, so the gimmick may be released while its view is still
    // vanishing.
    releaseSource();
    engine::RefPtr<TimelineGimmick> self(this);
    runTimeline("disappear", [self] {
        self->complete(self->disappearCompletion_);
        self->requestRemoval();
    });
}

Bomb* Bomb::create() { return engine::makeAutoreleasedFrom<Bomb>(); }

void Bomb::put(GimmickCompletion) { placeTimelineNode(folderOf(kBombFolder), "1.ccbi", "launch"); }

void Bomb::invoke(GimmickCompletion completion) {
    invokeCompletion_ = std::move(completion);
    // Lifted from its lying z-order, 600 or 601 for layers 0 and 1, so that the explosion at 607
    // covers gimmicks lying nearby.
    if (engine::Node* node = getAnimationNode()) node->setLocalZOrder(GimmickZBombRun);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/damage_01");
    engine::RefPtr<Bomb> self(this);
    runTimeline("run", [self] { self->complete(self->invokeCompletion_); });
}

DamageFloor* DamageFloor::create() { return engine::makeAutoreleasedFrom<DamageFloor>(); }

bool DamageFloor::init(Reversi* reversi, const GimmickSource* source) {
    if (!TimelineGimmick::init(reversi, source)) return false;
    // A source of another type fails the cast and leaves the element at 1.
    if (const auto* floor = dynamic_cast<const reversi::battle::gimmick::data::DamageFloor*>(source))
        element_ = floor->GetElement();
    return true;
}

void DamageFloor::put(GimmickCompletion completion) {
    putCompletion_ = std::move(completion);
    const std::string directory = folderOf(kDamageFloorFolder);
    const std::string element = std::to_string(element_);
    engine::RefPtr<DamageFloor> self(this);
    // Element 3 plays "launch3.ccbi" at z-order 632 above "square3.ccbi", which lies there from
    // the start; the completion waits for the launch only.
    playOnceAtCell(directory, "launch" + element + ".ccbi", [self] { self->complete(self->putCompletion_); });
    placeTimelineNode(directory, "square" + element + ".ccbi", "");
}

void DamageFloor::invoke(GimmickCompletion completion) {
    invokeCompletion_ = std::move(completion);
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/damage_01");
    engine::RefPtr<DamageFloor> self(this);
    playOnceAtCell(folderOf(kDamageFloorFolder), "damage.ccbi", [self] { self->complete(self->invokeCompletion_); });
}

} // namespace reversi::scene::battle::parts::gimmick
