/*
 * Keeps the scenery above the board as two containers, one behind and one in front, filled with
 * the numbered animation files of a background type. Attaching a type first drops the containers
 * of the previous one. The black veil is built once with the object and afterwards only fades and
 * changes its z-order, while each white flash is a new layer that removes itself. The containers
 * and the veil hang on the parent node, so the destructor has to take them off it.
 */
#include "reversi/scene/battle/parts/Background.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "lib/extension/ss/SSPlayerHelper.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/Reversi.h"

namespace reversi::scene::battle::parts {

namespace {
// The board takes the lowest 576 points of the screen; the background fills what is above.
constexpr float BOARD_HEIGHT = 576;
constexpr uint8_t VEIL_ALPHA = 153;
// About 30 percent of 255.
constexpr uint8_t FLASH_OPACITY = 76;
// Shorter than one frame at 60 frames a second, so the overloads without a time switch the veil
// almost at once.
constexpr float QUICK_FADE = 1.0f / 120;
constexpr float FLASH_SECONDS = 1.0f / 3;
} // namespace

Background* Background::create(Reversi* reversi) { return engine::makeAutoreleasedFrom<Background>(reversi); }

// Without a battle the parent is null and the layout empty; the veil is then built but hangs on
// nothing.
Background::Background(Reversi* reversi)
    : Background(reversi, reversi, reversi ? reversi->getLayout() : engine::ValueMap{}) {}

Background::Background(Reversi* reversi, engine::Node* parent, const engine::ValueMap& layout)
    : PartsBase(reversi), parent_(parent), layout_(layout) {
    const engine::Size screen = designScreenSize();
    const float height = heightAboveBoard();
    veil_ =
        engine::LayerColor::create({0, 0, 0, VEIL_ALPHA}, static_cast<float>(static_cast<int>(screen.width)), height);
    // Invisible until the first runBlackout, which fades it to VEIL_OPACITY.
    veil_->setOpacity(0);
    veil_->setPosition({0, screen.height - height});
    if (parent_) parent_->addChild(veil_.get(), VEIL_Z);
}

Background::~Background() {
    dettach();
    if (veil_) veil_->removeFromParent();
}

// Cut to whole points: a screen 1136 high leaves 560, and the veil then covers y 576 to 1136.
float Background::heightAboveBoard() const {
    return static_cast<float>(static_cast<int>(designScreenSize().height - BOARD_HEIGHT));
}

void Background::attach(int type) {
    dettach();
    front_ = engine::Node::create();
    back_ = engine::Node::create();
    attachBackAnimations(type);
    attachForeAnimations(type);
}

void Background::attachBackAnimations(int type) { attachAnimations(getFileNum(type, false), BACK_Z, type, false); }

void Background::attachForeAnimations(int type) { attachAnimations(getFileNum(type, true), FORE_Z, type, true); }

// A count of 0 also comes back when the file isn't a map or lacks the key, and then no layer is
// loaded.
int Background::getFileNum(int type, bool front) {
    const engine::Value values = engine::plist::readFile(fmt::format("{}{}/file.plist", DIRECTORY, type));
    if (values.getType() != engine::Value::E_Type::Map) return 0;
    const engine::ValueMap& entries = values.asValueMap();
    const auto found = entries.find(front ? "fore_num" : "back_num");
    return found == entries.end() ? 0 : found->second.asInt();
}

// File numbers start at 1: type 3 with two front layers loads fore_1_1.ssba and fore_2_1.ssba from
// battle/bg/3/. A layer that can't be loaded is skipped and the rest still appear. A second call
// without dettach adds to the same container, which keeps its first z-order.
void Background::attachAnimations(int count, int z, int type, bool front) {
    engine::RefPtr<engine::Node>& container = front ? front_ : back_;
    if (!container) container = engine::Node::create();
    const std::string directory = fmt::format("{}{}/", DIRECTORY, type);
    const engine::Vec2 centre =
        lib::extension::util::getCenterPositionForKeyByLayout("background_animation_node", layout_);
    for (int i = 1; i <= count; ++i) {
        const std::string file = fmt::format("{}{}{}_1.ssba", directory, front ? "fore_" : "back_", i);
        engine::Node* player = lib::extension::ss::SSPlayerHelper::createFromFile(file, directory);
        if (!player) continue;
        player->setPosition(centre);
        container->addChild(player);
    }
    if (!container->getParent() && parent_) parent_->addChild(container.get(), z);
}

void Background::dettach() {
    for (engine::RefPtr<engine::Node>* container : {&front_, &back_}) {
        if (*container) (*container)->removeFromParent();
        *container = nullptr;
    }
}

// The caller chooses what the veil covers by its z-order, and runBlackoutBack leaves it there. A
// fade still running is stopped first, or two fades would set the opacity against each other.
void Background::runBlackout(int z, float time) {
    if (!veil_) return;
    if (engine::Node* parent = veil_->getParent()) parent->reorderChild(veil_.get(), z);
    veil_->stopAllActions();
    veil_->runAction(engine::FadeTo::create(time, VEIL_OPACITY));
}

void Background::runBlackout(int z) { runBlackout(z, QUICK_FADE); }

void Background::runBlackoutBack(float time) {
    if (!veil_) return;
    veil_->stopAllActions();
    veil_->runAction(engine::FadeTo::create(time, 0));
}

void Background::runBlackoutBack() { runBlackoutBack(QUICK_FADE); }

// Tests the veil's rectangle and not its opacity, so it also answers while the veil is invisible.
bool Background::containsPointFromBackground(engine::Vec2 point) const {
    return veil_ && veil_->getBoundingBox().contains(point);
}

// Flashes don't share a node, so one can start while another is still fading, and the veil's own
// fade is untouched.
void Background::runFlashAnimation() {
    if (!parent_) return;
    const engine::Size screen = designScreenSize();
    const float height = heightAboveBoard();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 255}, static_cast<float>(static_cast<int>(screen.width)), height);
    flash->setOpacity(FLASH_OPACITY);
    flash->setPosition({0, screen.height - height});
    parent_->addChild(flash, VEIL_Z);
    flash->runAction(engine::Sequence::create(engine::FadeTo::create(FLASH_SECONDS, 0), engine::RemoveSelf::create()));
}

} // namespace reversi::scene::battle::parts
