#pragma once
// The base of every modal window: it covers the whole screen, takes every touch away from what lies below,
// dims the screen, claims the back key, and opens and closes with a short scale about the screen's centre.
// Usual use: create(), show(true), add it to the scene, later close() from a button.
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/util/ListeningLayer.h"

namespace engine {
class DrawNode;
}

namespace reversi::scene::common {

class ModalBase : public AbstractBaseScene {
public:
    // Ahead of every ordinary touch handler; the dialogs' widgets come one step before it.
    static constexpr int TOUCH_PRIORITY = -10000;
    static constexpr int DIALOG_TOUCH_PRIORITY = -10001;
    static constexpr int Z_ORDER_MAX = 2147483647;
    // How far the dimming polygon reaches, in design screens from the centre.
    static constexpr float BACKGROUND_REACH = 10;
    static constexpr float BACKGROUND_ALPHA = 0.55f;

    // A layer of the modal that hears touches; the one-by-one layer claims every touch while the modal swallows.
    class ModalLayer : public util::ListeningLayer {
    public:
        static ModalLayer* create(E_Mode mode);
        bool init(E_Mode mode) { return ListeningLayer::init(mode, TOUCH_PRIORITY); }
        bool onTouchBegan(engine::Touch& touch) override;
        const char* typeName() const override { return "ModalLayer"; }
        ModalLayer() = default;

    protected:
        ~ModalLayer() override = default;
    };

    static ModalBase* create();
    bool init() override;

    // Builds the modal's frame and arms the opening animation; once, before the modal is added to a parent.
    virtual void show(bool animate);
    virtual void onEndCloseAnimation();

    void setVisibleBackground(bool visible);
    void runShowAnimation();
    void runCloseAnimation();
    // Nothing while an opening or closing animation still runs.
    void close();
    // Removes the modal from its parent, with clean-up.
    void clear();
    // With keep-on-top, raises the modal to the top z-order of its parent (every frame).
    void reorderZAxisMAX();

    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isKeepOnTop() const { return keepOnTop_; }
    void setKeepOnTop(bool keep) { keepOnTop_ = keep; }
    bool isBounce() const { return bounce_; }
    void setBounce(bool bounce) { bounce_ = bounce; }
    engine::DrawNode* getBackground() const { return background_; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "ModalBase"; }

    ModalBase() = default;

protected:
    ~ModalBase() override = default;

private:
    void addTouchLayers();
    void addBackground();

    // A child, owned through the tree.
    engine::DrawNode* background_ = nullptr;
    bool swallow_ = true;
    bool keepOnTop_ = false;
    bool animateOnEnter_ = false;
    bool bounce_ = true;
};

} // namespace reversi::scene::common
