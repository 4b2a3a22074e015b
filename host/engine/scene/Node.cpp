/*
 * Keeps a tree of reference-counted nodes and carries lifecycle, transform, colour and drawing
 * down through it. Adding or removing a child under a running parent fires its enter or exit hooks
 * at once; otherwise they wait until the parent itself enters. Transforms and child order are
 * recomputed lazily: setters only mark them dirty, and the next reader or visit does the work.
 * Hooks may change the tree while it is being walked, so the lifecycle walks go over snapshots and
 * check again before acting. Actions and timers live in the director's services, keyed by the
 * node.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/ChannelScale.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Shared by all nodes and only ever counted up, so among siblings with equal z the larger number
// arrived later.
unsigned gArrival = 0;

// Rotation and skew are given in degrees.
constexpr float PI = 3.14159265358979f;
constexpr float HALF_TURN = 180.0f;

// Looked up on every call, because a reset replaces the director together with its services.
ActionManager& actions() { return Director::instance().getActionManager(); }
Scheduler& scheduler() { return Director::instance().getScheduler(); }
} // namespace

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node and must not keep a pointer to it.
    for (auto& child : children_) child->parent_ = nullptr;
}

Node* Node::create() { return makeAutoreleased<Node>(); }

bool Node::init() { return true; }

// ---- hierarchy ----

void Node::addChild(Node* child) { addChild(child, child->zOrder_); }

void Node::addChild(Node* child, int zOrder) { insertChild(child, zOrder); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // Set before the insertion, so the child already carries its tag when its onEnter runs.
    child->tag_ = tag;
    insertChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, const std::string& name) {
    child->name_ = name;
    insertChild(child, zOrder);
}

void Node::insertChild(Node* child, int zOrder) {
    assert(child && "adding a null child");
    assert(!child->parent_ && "child already has a parent");
    // Repeats the asserts for builds where they are compiled out: the call then leaves the tree as
    // it was.
    if (!child || child->parent_) return;
    child->zOrder_ = zOrder;
    child->arrival_ = ++gArrival;
    child->parent_ = this;
    child->transformDirty_ = true;
    children_.emplace_back(child);
    // Sorting is put off until the next visit, so adding many children in a row costs one sort.
    reorderDirty_ = true;
    if (running_) {
        // The child may remove itself while entering.
        RefPtr<Node> keep(child);
        child->onEnter();
        // onEnter may have detached the child or taken it off the stage, and then the finish hook
        // must not follow.
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
    }
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // children_ may hold the last reference, and the child is still used after it is erased there.
    RefPtr<Node> keep(child);
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions and timers survive, paused by onExit, and go on when the node
    // enters again.
    if (cleanup) child->cleanup();
    // The exit hooks may already have detached it.
    if (index >= children_.size() || children_[index].get() != child) {
        // The index is stale if a hook changed the list: when an earlier sibling was removed, a
        // child at 3 now sits at 2.
        auto found = std::find(children_.begin(), children_.end(), child);
        if (found == children_.end()) return;
        index = static_cast<std::size_t>(found - children_.begin());
    }
    // Cleared only after the hooks, which can therefore still reach the parent.
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(found - children_.begin()), cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<RefPtr<Node>> leaving;
    // The list is emptied before any hook runs. A hook that removes a sibling finds nothing to
    // erase and cannot disturb this loop, and a child added by a hook goes into the new list and
    // stays.
    leaving.swap(children_);
    for (auto& child : leaving) {
        if (running_ && child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

// Searches direct children only and returns the first match in list order. Sorting can change that
// order, so a tag shared by two children does not name a fixed one.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    // A fresh arrival number puts the child in front of its siblings of equal z, even if its z is
    // unchanged. setLocalZOrder returns early in that case and so does not move it.
    child->arrival_ = ++gArrival;
    child->zOrder_ = zOrder;
    reorderDirty_ = true;
}

void Node::setLocalZOrder(int zOrder) {
    if (zOrder == zOrder_) return;
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

void Node::sortAllChildren() const {
    if (!reorderDirty_) return;
    // Lower z first, then earlier arrival. Children given as z/arrival 0/7, -1/9 and 0/5 end up as
    // -1/9, 0/5, 0/7.
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    reorderDirty_ = false;
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) {
    // An unchanged value keeps the cached matrix valid; the other geometry setters return early
    // for the same reason.
    if (position == position_) return;
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // The anchor is a fraction of the size, so a new size moves the node's origin even if its
    // position stays.
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchor_) return;
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    if (scale == scaleX_ && scale == scaleY_) return;
    scaleX_ = scaleY_ = scale;
    transformDirty_ = true;
}

void Node::setScaleX(float scale) {
    if (scale == scaleX_) return;
    scaleX_ = scale;
    transformDirty_ = true;
}

void Node::setScaleY(float scale) {
    if (scale == scaleY_) return;
    scaleY_ = scale;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewX(float degrees) {
    if (degrees == skewX_) return;
    skewX_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewY(float degrees) {
    if (degrees == skewY_) return;
    skewY_ = degrees;
    transformDirty_ = true;
}

void Node::setVisible(bool visible) { visible_ = visible; }

// Builds the matrix from position, anchor, scale, rotation and skew, and caches it until a setter
// marks it dirty. Any new input to this calculation must set transformDirty_ when it changes, or
// the old matrix is returned.
Mat4 Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    // Cancels the anchor shift below while scale and rotation still pivot on the anchor. For size
    // 100x50, anchor (0.5, 0.5) and position (10, 20), the lower left corner lands on (-40, -5)
    // normally and on (10, 20) when the anchor is ignored.
    if (ignoreAnchor_) origin += anchor;
    // Rotation is clockwise in degrees, as the y axis points up.
    const float radians = -rotation_ * PI / HALF_TURN;
    // For a rotation of 90, c is 0 and s is -1, so local (1, 0) maps to (0, -1): a clockwise turn.
    const float c = std::cos(radians), s = std::sin(radians);
    const float tanX = std::tan(skewX_ * PI / HALF_TURN);
    const float tanY = std::tan(skewY_ * PI / HALF_TURN);
    Mat4 m(1.0f);
    // Column-major: m[column][row].
    m[0][0] = c * scaleX_;
    m[0][1] = s * scaleX_;
    m[1][0] = -s * scaleY_;
    m[1][1] = c * scaleY_;
    if (skewX_ != 0 || skewY_ != 0) {
        Mat4 skew(1.0f);
        skew[1][0] = tanX;
        skew[0][1] = tanY;
        // Skew is on the right, so it acts on local points before scale and rotation. It must be
        // in the matrix before the translation is worked out from the final axes.
        m = m * skew;
    }
    // Translate so that the anchor lands on the position.
    m[3][0] = origin.x - (m[0][0] * anchor.x + m[1][0] * anchor.y);
    m[3][1] = origin.y - (m[0][1] * anchor.x + m[1][1] * anchor.y);
    transform_ = m;
    transformDirty_ = false;
    return transform_;
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 m = getNodeToParentTransform();
    // Each parent is multiplied on the left, so a point passes through this node's transform first
    // and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

Mat4 Node::getWorldToNodeTransform() const { return glm::inverse(getNodeToWorldTransform()); }

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    const glm::vec4 local = getWorldToNodeTransform() * glm::vec4(world.x, world.y, 0, 1);
    return {local.x, local.y};
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    const glm::vec4 world = getNodeToWorldTransform() * glm::vec4(local.x, local.y, 0, 1);
    return {world.x, world.y};
}

// Measured from the anchor instead of the lower left corner: with the anchor at (50, 25), node
// point (60, 30) becomes (10, 5).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

// The box is in the parent's space and encloses all four transformed corners, since after a
// rotation any of them can be the extreme one. A 100x50 node at the origin with anchor (0, 0),
// rotated by 90, gives origin (0, -100) and size 50x100.
Rect Node::getBoundingBox() const {
    const Mat4 m = getNodeToParentTransform();
    const Vec2 corners[4] = {
        {0, 0}, {contentSize_.width, 0}, {0, contentSize_.height}, {contentSize_.width, contentSize_.height}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = m * glm::vec4(corners[i].x, corners[i].y, 0, 1);
        // The first corner replaces the initial zeros, which would otherwise pull the box towards
        // the parent's origin.
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    return Rect{{minX, minY}, {maxX - minX, maxY - minY}};
}

// ---- colour ----

void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }

void Node::setColor(const Color3B& color) { color_ = color; }

uint8_t Node::getDisplayedOpacity() const {
    uint8_t value = opacity_;
    // Climbs only while the next parent cascades; the first one that does not shuts out everything
    // above it. This reads the current values, so it is right before the node has been drawn, and
    // it matches what visit passes down.
    for (const Node* n = this; n->parent_ && n->parent_->cascadeOpacity_; n = n->parent_)
        value = scaleChannel(value, n->parent_->opacity_);
    return value;
}

Color3B Node::getDisplayedColor() const {
    Color3B color = color_;
    for (const Node* n = this; n->parent_ && n->parent_->cascadeColor_; n = n->parent_)
        color = scaleColor(color, n->parent_->color_);
    return color;
}

// ---- lifecycle ----

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their hooks enters at once through
    // insertChild. The running_ test in the loop then keeps a child from entering twice.
    running_ = true;
    // A snapshot: a child may remove itself or its siblings while entering.
    std::vector<RefPtr<Node>> snapshot(children_);
    for (auto& child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
    // Comes last and is skipped if a child's hook took this node off the stage, so its actions and
    // timers stay paused.
    if (running_) resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> snapshot(children_);
    for (auto& child : snapshot)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> snapshot(children_);
    for (auto& child : snapshot)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // This node stops before its children do, and with running_ false a child added by an exit
    // hook is not entered.
    pause();
    running_ = false;
    std::vector<RefPtr<Node>> snapshot(children_);
    for (auto& child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    // Drops the actions and timers instead of pausing them, through the whole subtree and whether
    // or not it is running.
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> snapshot(children_);
    for (auto& child : snapshot) child->cleanup();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    assert(action && "running a null action");
    if (!action) return nullptr;
    // Off the stage the action is added paused, and the resume in onEnter starts it. The timer
    // methods below pass !running_ for the same reason.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actions().removeAction(action); }

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// ---- timers ----

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdate(this, priority, Scheduler::Tick(this, &Node::update), !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(Scheduler::Tick tick, const std::string& key, float interval, unsigned repeat, float delay) {
    scheduler().schedule(this, key, std::move(tick), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(Scheduler::Tick tick, const std::string& key, float delay) {
    scheduler().scheduleOnce(this, key, std::move(tick), delay, !running_);
}

void Node::performLater(float delay, Scheduler::Tick tick) {
    scheduler().performLater(this, delay, std::move(tick), !running_);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(const_cast<Node*>(this), key); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// Affects this node alone; its children keep going unless pauseRecursively is used.
void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

void Node::pauseRecursively() {
    pause();
    for (auto& child : children_) child->pauseRecursively();
}

void Node::resumeRecursively() {
    resume();
    for (auto& child : children_) child->resumeRecursively();
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity, const Color3B& parentColor) {
    // Hides the whole subtree, as the children are reached only from here.
    if (!visible_) return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    // Stored in the node for draw, which receives only the transform.
    drawnOpacity_ = scaleChannel(opacity_, parentOpacity);
    drawnColor_ = scaleColor(color_, parentColor);
    // Without cascading the children get the full value, so only their own opacity counts; colour
    // does the same with white.
    const uint8_t childOpacity = cascadeOpacity_ ? drawnOpacity_ : FULL_CHANNEL;
    const Color3B childColor = cascadeColor_ ? drawnColor_ : colors::White;
    sortAllChildren();
    // One index runs through both loops: children with negative z are drawn behind this node, the
    // rest over it. With z -1, 0 and 2 the order is -1, the node, 0, 2, which relies on the sort
    // just above.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(renderer, transform, childOpacity, childColor);
    draw(renderer, transform);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, transform, childOpacity, childColor);
}

// Draws nothing by default, so a plain node serves as a group for its children.
void Node::draw(Renderer&, const Mat4&) {}

} // namespace engine
