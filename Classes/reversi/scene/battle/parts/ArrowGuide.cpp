/*
 * Places the guide arrows on the battle scene and keeps them until they are replaced or detached.
 * A guide kind is resolved to world positions by targetsOf, while the other two ways to attach
 * bring their own point or points and leave the stored kind alone. All of them end in rebuild,
 * which clears the old arrows before adding new ones. The stored kind also decides whether
 * followTarget moves the arrows and whether a touch can count as a hit.
 */
#include "reversi/scene/battle/parts/ArrowGuide.h"

#include "engine/scene/Node.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Board.h"

#include "reversi/scene/battle/Reversi.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/parts/Dock.h"

namespace reversi::scene::battle::parts {

ArrowGuide::ArrowGuide(AbstractBaseScene* scene) : scene_(scene) {}

Reversi* ArrowGuide::getReversi() const {
    // The battle scene is the one scene that shows the arrows.
    return static_cast<Reversi*>(scene_);
}

// An empty result means there is nothing to point at now: the part is absent, or the kind has no
// targets.
std::vector<engine::Vec2> ArrowGuide::targetsOf(uint32_t kind) const {
    Reversi* reversi = getReversi();
    if (!reversi) return {};
    switch (kind) {
    case MovablePoints:
    case MovablePointsAgain:
        if (Board* board = reversi->getPartsBoard()) return board->getMovablePointsWorldPosition(reversi->getManage());
        return {};
    case BeatEntranceOK:
        if (auto* entrance = dynamic_cast<modal::CrazyBeatEntrance*>(reversi->getBeatEntrance())) {
            engine::Vec2 point = entrance->getOKButtonWorldPosition();
            // Lifts the point by half the button's height: a height of 60 moves y from 200 to 230.
            if (engine::Node* button = entrance->getOKButton()) point.y += button->getContentSize().height / 2;
            return {point};
        }
        return {};
    case DockPickedItem:
        if (Dock* dock = reversi->getPartsDock()) return {dock->getPickedItemWorldPosition(1)};
        return {};
    default: return {};
    }
}

void ArrowGuide::attachArrowGuide(uint32_t kind) {
    // Stored even when no target is found, so touches are judged by the new kind from here on.
    kind_ = kind;
    const std::vector<engine::Vec2> targets = targetsOf(kind);
    if (!targets.empty()) rebuild(targets);
}

void ArrowGuide::attachArrowGuide(engine::Node* node) {
    if (!node || !node->getParent()) return;
    // A node's position is given in its parent's space, so the parent does the conversion.
    engine::Vec2 point = node->getParent()->convertToWorldSpace(node->getPosition());
    point.y += node->getContentSize().height / 2;
    rebuild({point});
}

void ArrowGuide::attachArrowGuide(const std::vector<engine::Vec2>& points) { rebuild(points); }

void ArrowGuide::rebuild(const std::vector<engine::Vec2>& points) {
    clear();
    for (const engine::Vec2& point : points) {
        engine::Node* arrow = lib::extension::util::createArrowGuideAnimation();
        // An arrow that can't be created is left out, so there may be fewer arrows than points.
        if (!arrow) continue;
        arrow->setPosition(point);
        scene_->addChild(arrow, kArrowOrder);
        arrows_.emplace_back(arrow);
    }
}

void ArrowGuide::followTarget() {
    if (kind_ != DockPickedItem || arrows_.empty()) return;
    const std::vector<engine::Vec2> targets = targetsOf(kind_);
    // Arrows and targets are paired by index, which needs equal counts.
    if (targets.size() != arrows_.size()) return;
    for (size_t i = 0; i < targets.size(); ++i) arrows_[i]->setPosition(targets[i]);
}

void ArrowGuide::detachArrowGuide() {
    clear();
    kind_ = None;
}

void ArrowGuide::clear() {
    // The list still holds a reference to each arrow here, so the nodes stay valid until the clear
    // below.
    for (auto& arrow : arrows_) arrow->removeFromParent();
    arrows_.clear();
}

void ArrowGuide::setVisible(bool visible) {
    for (auto& arrow : arrows_) arrow->setVisible(visible);
}

bool ArrowGuide::isTouchedGuideTarget(const engine::Vec2& point) const {
    // Only the two kinds for movable squares have a touch target; for the rest the answer is
    // false.
    if (kind_ != MovablePoints && kind_ != MovablePointsAgain) return false;
    Reversi* reversi = getReversi();
    Board* board = reversi ? reversi->getPartsBoard() : nullptr;
    return board && board->isInnerMovablePoint(point, reversi->getManage());
}

} // namespace reversi::scene::battle::parts
