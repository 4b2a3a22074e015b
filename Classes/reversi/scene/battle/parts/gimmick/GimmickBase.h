#pragma once
// The base of the views of the gimmicks lying on the board: where a view stands, the completions its callers
// hand it and the animations every kind shares (the blocked run, removal, visibility). A view reads its
// gimmick only while it stands for it: once its run's completion has been called the gimmick may be gone.
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/scene/Node.h"
#include "reversi/console/board/cell/Point.h"

namespace reversi::battle::gimmick::data {
class GimmickSource;
}
namespace reversi::scene::battle {
class Reversi;
}

namespace reversi::scene::battle::parts {
class EffectStage;
class Gimmick;
} // namespace reversi::scene::battle::parts

namespace reversi::scene::battle::parts::gimmick {

class GimmickBase;
// Called with the view whose animation has ended.
using GimmickCompletion = engine::Callback<void(GimmickBase*)>;

// Z-orders of the views and their effects.
enum E_GimmickZOrder : int {
    GimmickZLower = 600,
    GimmickZUpper = 601,
    GimmickZOther = 0,
    GimmickZBombRun = 607,
    GimmickZSpGauge = 550,
    GimmickZEffect = 632,
};

class GimmickBase : public engine::Node {
public:
    using GimmickSource = reversi::battle::gimmick::data::GimmickSource;
    using Point = console::board::cell::Point;

    // Keeps the scene, the source and where the view lies; `part` is told when the view lets its source go and
    // when it should leave.
    virtual bool init(Reversi* reversi, const GimmickSource* source);
    void attach(Gimmick* part, std::shared_ptr<EffectStage> stage);

    // Shows the gimmick as it lies, without its launch.
    virtual void set() {}
    virtual void put(GimmickCompletion completion) = 0;
    virtual void invoke(GimmickCompletion completion) = 0;
    virtual void disappear(GimmickCompletion completion);
    virtual void remove();
    // Removes the view for good: no completion it holds will be called and no later step of it shows.
    void cancel();
    bool isCancelled() const { return cancelled_; }
    virtual void setGimmickVisible(bool visible);
    // The anti-gimmick effect over the cell; the completion follows its end.
    virtual void invokeAnti(GimmickCompletion completion);

    Reversi* getReversi() const { return reversi_; }
    const GimmickSource* getSource() const { return source_; }
    const Point& getAttachPoint() const { return point_; }
    engine::Node* getAnimationNode() const { return animationNode_.get(); }
    // The cell's screen point, the board's scale and the lying view's z-order.
    engine::Vec2 getGimmickScreenPosition() const;
    // "battle/effect/gimmick/<number>/<tool folder>/Published-iOS/".
    static std::string folderOf(uint32_t number);
    float getGimmickScale() const;
    int getGimmickZOrder() const { return zOrder_; }

protected:
    ~GimmickBase() override = default;

    EffectStage* stage() const { return stage_.get(); }
    // The part that keeps this view, or null once it has gone.
    Gimmick* part() const;
    // Puts the lying animation node (replacing the last) in the scene at the view's place, and the view too.
    void placeAnimationNode(engine::Node* node);
    // Plays a file once over the cell (scaled, effect z-order); `done` follows its end, or comes at once when
    // the file cannot be read (then the result is null).
    engine::Node* playOnceAtCell(const std::string& directory, const std::string& file,
                                 engine::Callback<void()> done = nullptr);
    // Calls a kept completion once with this view and empties it.
    void complete(GimmickCompletion& completion);
    // The view stops standing for its source (see the part's `forgetSource`).
    void releaseSource();
    void requestRemoval();

    GimmickCompletion putCompletion_;
    GimmickCompletion invokeCompletion_;
    GimmickCompletion disappearCompletion_;
    GimmickCompletion antiCompletion_;

private:
    Reversi* reversi_ = nullptr;
    const GimmickSource* source_ = nullptr;
    Point point_;
    int zOrder_ = GimmickZOther;
    engine::WeakPtr<Gimmick> part_;
    std::shared_ptr<EffectStage> stage_;
    engine::RefPtr<engine::Node> animationNode_;
    bool cancelled_ = false;
};

} // namespace reversi::scene::battle::parts::gimmick
