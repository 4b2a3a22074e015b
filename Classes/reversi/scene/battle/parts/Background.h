#pragma once
// The stage background above the board: animated back and front layers of the stage's background type,
// the dark veil laid over it while skills and productions run, and the white flash of strong hits.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/files/Value.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Node.h"
#include "reversi/scene/battle/parts/PartsBase.h"

namespace reversi::scene::battle::parts {

class Background : public PartsBase {
public:
    static constexpr const char* DIRECTORY = "battle/bg/";
    static constexpr int BACK_Z = 0;
    static constexpr int FORE_Z = 200;
    static constexpr int VEIL_Z = 202;
    static constexpr uint8_t VEIL_OPACITY = 165;

    static Background* create(Reversi* reversi);
    explicit Background(Reversi* reversi);
    // The same on a given parent and layout, for a scene that is not the battle itself.
    Background(Reversi* reversi, engine::Node* parent, const engine::ValueMap& layout);

    void attach(int type);
    void attachBackAnimations(int type);
    void attachForeAnimations(int type);
    // The number of front ("fore_num") or back ("back_num") layers of a background type; 0 without its file.
    static int getFileNum(int type, bool front);
    void attachAnimations(int count, int z, int type, bool front);
    void dettach();

    void runBlackout(int z, float time);
    void runBlackout(int z);
    void runBlackoutBack(float time);
    void runBlackoutBack();
    bool containsPointFromBackground(engine::Vec2 point) const;
    void runFlashAnimation();

    engine::LayerColor* getVeil() const { return veil_.get(); }
    engine::Node* getFrontContainer() const { return front_.get(); }
    engine::Node* getBackContainer() const { return back_.get(); }

protected:
    ~Background() override;

private:
    float heightAboveBoard() const;

    std::vector<engine::RefPtr<engine::Node>> kept_;
    std::vector<engine::RefPtr<engine::Node>> keptAlso_;
    engine::RefPtr<engine::LayerColor> veil_;
    engine::RefPtr<engine::Node> front_;
    engine::RefPtr<engine::Node> back_;
    engine::Node* parent_;
    engine::ValueMap layout_;
};

} // namespace reversi::scene::battle::parts
