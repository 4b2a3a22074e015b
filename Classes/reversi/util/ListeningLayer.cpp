/*
 * init creates the listener that onEnter registers and onExit takes out again, so init has to
 * succeed before the layer enters a scene.
 */
#include "reversi/util/ListeningLayer.h"

#include "engine/scene/Director.h"

namespace reversi::util {

bool ListeningLayer::init(E_Mode mode, int priority) {
    if (!Node::init()) return false;
    priority_ = priority;
    listener_ = engine::TouchListener::create(mode);
    listener_->setSwallowTouches(true);
    // The callback keeps a bare pointer to this layer.
    listener_->onBegan = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    return true;
}

void ListeningLayer::onEnter() {
    Node::onEnter();
    engine::Director::instance().getTouchDispatcher().addListener(listener_, priority_, this);
}

void ListeningLayer::onExit() {
    engine::Director::instance().getTouchDispatcher().removeListener(listener_);
    Node::onExit();
}

} // namespace reversi::util
