/*
 * Replaces the button's reactions to its three press states with its own choice of visible face
 * and scale. When a pressed picture is loaded and the press action is on, the visible face zooms
 * over scaleDuration_. Without a pressed picture the normal face carries the effect and changes
 * scale at once. The file-local helpers accept a null face and then do nothing.
 */
#include "lib/extension/button/CustomScaleUIButton.h"

#include "engine/actions/Scale.h"

namespace lib::extension::ui {

using engine::Node;
using engine::Vec2;

namespace {

void setFaceScale(Node* face, const Vec2& scale) {
    if (!face) return;
    face->setScaleX(scale.x);
    face->setScaleY(scale.y);
}

void stopFace(Node* face) {
    if (face) face->stopAllActions();
}

void zoomTo(Node* face, float duration, const Vec2& scale) {
    if (face) face->runAction(engine::ScaleTo::create(duration, scale));
}

void showFace(Node* face, bool visible) {
    if (face) face->setVisible(visible);
}

} // namespace

CustomScaleUIButton* CustomScaleUIButton::create(float duration, float rate) {
    CustomScaleUIButton* button = engine::makeAutoreleased<CustomScaleUIButton>();
    if (!button) return nullptr;
    button->setScaleDuration(duration);
    button->setScaleRate(rate);
    return button;
}

bool CustomScaleUIButton::init() {
    if (!Button::init()) return false;
    setTouchEnabled(true);
    setPressedActionEnabled(true);
    return true;
}

void CustomScaleUIButton::showFaces(bool normal, bool pressed, bool disabled) {
    showFace(getNormalRenderer(), normal);
    showFace(getPressedRenderer(), pressed);
    showFace(getDisabledRenderer(), disabled);
}

void CustomScaleUIButton::onPressStateChangedToNormal() {
    showFaces(true, false, false);
    Node* normal = getNormalRenderer();
    Node* pressed = getPressedRenderer();
    // Comes before the press action check, so the normal face returns to its fitted scale even
    // with that action off.
    if (!isPressedTextureLoaded()) {
        stopFace(normal);
        setFaceScale(normal, getNormalTextureScale());
        return;
    }
    if (!isPressedActionEnabled()) return;
    // Running zooms are stopped first, or they would go on changing the scales set below.
    stopFace(normal);
    stopFace(pressed);
    // The pressed handler left this face at the zoomed scale, so the release shows as a shrink
    // from there.
    zoomTo(normal, scaleDuration_, getNormalTextureScale());
    setFaceScale(pressed, getPressedTextureScale());
}

void CustomScaleUIButton::onPressStateChangedToPressed() {
    const Vec2 zoomed(scaleRate_, scaleRate_);
    Node* normal = getNormalRenderer();
    Node* pressed = getPressedRenderer();
    if (!isPressedTextureLoaded()) {
        showFaces(true, true, false);
        stopFace(normal);
        setFaceScale(normal, zoomed);
        return;
    }
    showFaces(false, true, false);
    // With the press action off, only the visible face changes.
    if (!isPressedActionEnabled()) return;
    stopFace(normal);
    stopFace(pressed);
    zoomTo(pressed, scaleDuration_, zoomed);
    // The normal face is hidden now and takes the zoomed scale without animation, ready for the
    // release.
    setFaceScale(normal, zoomed);
}

void CustomScaleUIButton::onPressStateChangedToDisabled() {
    showFaces(false, false, true);
    setFaceScale(getNormalRenderer(), getNormalTextureScale());
    setFaceScale(getPressedRenderer(), getPressedTextureScale());
}

} // namespace lib::extension::ui
