#pragma once
// The scene graph's node: a transform, children ordered by z then by arrival, and the hooks for
// entering and leaving the stage. Children are owned by their parent. A node may remove itself inside
// any callback; its destruction waits until the last reference, such as a running pass's, is gone.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Types.h"

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    // Hierarchy. Adding to a running parent enters the child at once, inside the call.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void addChild(Node* child, int zOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int zOrder);
    // Sorts the children by z, ties in order of arrival. Runs lazily before drawing and lookups.
    void sortAllChildren() const;

    // Identity.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getLocalZOrder() const { return zOrder_; }
    void setLocalZOrder(int zOrder);
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* object) { userObject_ = object; }

    // Geometry.
    const Vec2& getPosition() const { return position_; }
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const;
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& size);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);

    // Transforms between this node's space, its parent's and the world's.
    Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // Colour and opacity; with cascading on, children show the product of their own and the parent's.
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getDisplayedOpacity() const;
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& color);
    Color3B getDisplayedColor() const;
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }

    // Stage lifecycle. Overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's actions and timers, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions. Started off the stage, they wait until the node enters it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers through the director's scheduler, with this node as target.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(Scheduler::Tick tick, const std::string& key, float interval = 0, unsigned repeat = REPEAT_FOREVER,
                  float delay = 0);
    void scheduleOnce(Scheduler::Tick tick, const std::string& key, float delay);
    void performLater(float delay, Scheduler::Tick tick);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Stops and restarts this node's actions and timers (not its children's).
    virtual void pause();
    virtual void resume();
    // The same for the whole subtree.
    void pauseRecursively();
    void resumeRecursively();

    // Drawing. `visit` draws children of negative z, then this node, then the rest.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor);
    virtual void draw(Renderer& renderer, const Mat4& transform);
    // The opacity and colour handed down during the current drawing pass.
    uint8_t drawnOpacity() const { return drawnOpacity_; }
    const Color3B& drawnColor() const { return drawnColor_; }

    // A short name of the node's type, for tree dumps.
    virtual const char* typeName() const { return "Node"; }

    // Public for two-phase creation; objects are destroyed only through their reference count.
    Node();

protected:
    ~Node() override;

    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    bool transformDirty() const { return transformDirty_; }

    Node* parent_ = nullptr;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool reorderDirty_ = false;

    std::string name_;
    int tag_ = TAG_INVALID;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    mutable bool transformDirty_ = true;
    mutable Mat4 transform_{1.0f};

    uint8_t opacity_ = 255;
    Color3B color_ = colors::White;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    uint8_t drawnOpacity_ = 255;
    Color3B drawnColor_ = colors::White;

    bool running_ = false;
};

} // namespace engine
