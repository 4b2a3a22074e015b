#pragma once
// The view of one square of the battle board: the piece (the coin of the unit standing there, as the player's
// or the enemy's coin), the legal-move highlights, the emphasis ring under the human's pieces, the element
// circle and the barrier a skill left on the square. It plays the square's animations: placing a piece
// (plainly, or dropped from the sky by a skill), flipping it to another unit, the stage-start appearance, the
// long-press guides, the advantage shine and a white emphasis frame.
//
// Its nodes live in the scene layer, not under one parent, so that each keeps the z-order the board's
// productions rely on. The board owns the view; detach() takes every node off the scene.
#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "lib/extension/util/ReadCCBIHelper.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/scene/battle/parts/PartsBase.h"

#include <cstdint>
#include <string>

namespace engine {
class Action;
class ClippingNode;
class MotionStreak;
class Node;
class Sprite;
class TimelineManager;
class TimelineReader;
} // namespace engine
namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player

namespace reversi::scene::battle::parts {

class Cell : public PartsBase {
public:
    using Unit = reversi::battle::player::Unit;
    using Object = reversi::battle::player::Object;
    using E_Guide_Type = reversi::battle::mode::Normal::E_Guide_Type;
    using DataCallback = lib::extension::util::CCBIDataCallback;
    using Callback = engine::Callback<void()>;

    struct CellSize {
        float width;
        float height;
    };
    static constexpr CellSize CELL_SIZE{106, 96};
    static constexpr int kDefaultOrder = 607;

    enum class E_Over_Turn_Type : int32_t { Normal = 0, Skill = 1 };
    enum class E_Appearance_Animation_Type : int32_t { First = 0, Second = 1 };

    // Carries an appearance's callback through its one-shot layout.
    class CellAppearAnimationData : public engine::Ref {
    public:
        static CellAppearAnimationData* create(Callback callback);
        bool init() { return true; }
        Callback callback;

    protected:
        ~CellAppearAnimationData() override = default;
    };

    // A cell view of the square (x, y) at `position`, drawn into `layer`.
    static Cell* create(Reversi* reversi, engine::Node* layer, const engine::Vec2& boardPoint,
                        const engine::Vec2& position, float scale, uint32_t index);

    // The coin picture of a unit for either side.
    static std::string getCoinFilePath(bool enemy, const Unit* unit);

    void init();
    // No picture on the piece, no highlight.
    void clear();
    // Takes every node off the scene and lets the readers go.
    void detach();
    void boardChangeBefore();
    void boardChangeAfter();
    void changeOrder(int zOrder);
    void defaultOrder() { changeOrder(kDefaultOrder); }
    void changeUnitSprite(bool enemy, const Unit* unit);
    void changeUnitSprite(const Object* player, const Unit* unit);
    void setUnitDark(bool dark);
    void setUnitElement(int element, bool show);
    void setVisibleOfMovableEffect(bool visible);
    void setVisibleOfMovableBeatEffect(bool visible);
    void setVisibleOfUnitEmphasis(bool visible);
    void removeMovableEffect();
    void removeMovableBeatEffect();
    void removeUnit();
    void removeUnitEmphasis();
    void removePutSkillEffect();
    void setMovableEffect();
    void setUnit();
    void setUnitEmphasis();
    void setPutSkillEffect();

    // Placement (CellPlacement.cpp), motions (CellAnimations.cpp), marks (CellEffects.cpp).
    void putUnit(const Object* player, const Unit* unit);
    void putUnitStrong(const Object* player, const Unit* unit, engine::Action* callback);
    void attachAuraAnimation();
    void detachAuraAnimation(Callback callback);
    void removeAuraAnimation();
    engine::Node* getAuraAnimationNode() const { return aura_.get(); }
    void detachPutUnitStrong(Callback callback) { detachAuraAnimation(std::move(callback)); }
    void runOverTurnAnimation(const Unit* unit, const E_Over_Turn_Type& kind, float delay, DataCallback callback,
                              void* data);
    void runAppearanceUnitAnimation(const E_Appearance_Animation_Type& kind, float delay, Callback callback);
    void runGuide(const E_Guide_Type& kind, DataCallback callback);
    void detachGuide();
    void deployPutSkillEffect(unsigned type);
    void reattachDeployPutSkillEffect() { deployPutSkillEffect(deployedEffect_); }
    void invokePutSkillEffect();
    void disappearPutSkillEffect();
    void invokeAntiPutSkillEffect(unsigned type);
    void invokeEffectEmphasis();
    void disapperEffectEmphasis();
    void runUnitBoardAdvantageAnimation(Callback callback);
    void runUnitBoardDisadvantageAnimation(Callback callback);

    // Queries.
    engine::Sprite* getUnitSprite() const { return piece_.get(); }
    engine::Node* getContainer() const { return container_.get(); }
    engine::Node* getUnitEmphasis() const { return emphasis_.get(); }
    engine::Node* getGuide() const { return guide_.get(); }
    const engine::Vec2& getBoardPoint() const { return boardPoint_; }
    const engine::Vec2& getPosition() const { return position_; }
    float getScale() const { return scale_; }
    uint32_t getIndex() const { return index_; }
    unsigned getDeployedEffect() const { return deployedEffect_; }
    bool hasPieceImage() const { return hasImage_; }
    bool isMovableEffectVisible() const;
    // The unit whose coin the piece shows; null while it shows none.
    const Unit* getShownUnit() const { return shownUnit_; }
    bool isShownAsEnemy() const { return shownEnemy_; }

    Cell(Reversi* reversi, engine::Node* layer, const engine::Vec2& boardPoint, const engine::Vec2& position,
         float scale, uint32_t index);

protected:
    ~Cell() override;

private:
    void resumeOverTurn();
    void onOverTurnLayoutEnd(engine::Node* node);
    void onBoundEnd(engine::Node* node);
    void resumeAppearance();
    void onStrongLanding();
    void onShockEnd(engine::Node* node);
    engine::Node* playOnce(const std::string& directory, const std::string& file, engine::Node* parent, int zOrder,
                           lib::extension::util::CCBICallback callback = nullptr);
    engine::Vec2 pieceCentre() const;
    // Takes a finished layout's root off its parent, kept alive to the end of the frame.
    static void dropRoot(engine::Node* node);

    engine::Node* layer_; // the scene layer the nodes live in; it outlives the view
    engine::RefPtr<engine::Node> container_;
    engine::Vec2 boardPoint_;
    engine::Vec2 position_;
    float scale_;
    engine::RefPtr<engine::Sprite> piece_;
    engine::RefPtr<engine::Node> emphasis_;
    engine::RefPtr<engine::Sprite> elementCircle_;
    engine::RefPtr<engine::Sprite> movable_[2];
    engine::RefPtr<engine::ClippingNode> movableBeat_;
    uint32_t index_;
    engine::RefPtr<engine::Node> putSkillNode_;
    engine::RefPtr<engine::TimelineReader> putSkillReader_;
    unsigned deployedEffect_ = 0;
    engine::RefPtr<engine::Node> emphasisFrame_;
    engine::RefPtr<engine::TimelineReader> emphasisFrameReader_;
    E_Appearance_Animation_Type appearanceKind_ = E_Appearance_Animation_Type::First;
    Callback appearanceCallback_;
    engine::RefPtr<engine::Action> strongCallback_;
    engine::RefPtr<engine::Node> aura_;
    engine::RefPtr<engine::TimelineManager> auraManager_;
    engine::RefPtr<engine::MotionStreak> streak_;
    engine::RefPtr<engine::Node> guide_;
    DataCallback flipCallback_;
    void* flipData_ = nullptr;
    const Unit* flipUnit_ = nullptr;
    E_Over_Turn_Type flipKind_ = E_Over_Turn_Type::Normal;
    const Unit* shownUnit_ = nullptr;
    bool shownEnemy_ = false;
    bool hasImage_ = false;
    // Runs the view's timers (delays): dropped with the view, so that none fires after it.
    engine::RefPtr<engine::Node> timerNode_;
};

} // namespace reversi::scene::battle::parts
