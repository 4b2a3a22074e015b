/*
 * Loads the chain animations, writes the counts into their labels and adds them to the beat scene.
 * The end of an animation is only reported to the scene; nothing is removed until one of the
 * detach methods is called. Running numbers queue up from oldest to newest beside a single shared
 * word, while the total uses three nodes of its own, so either group can be removed without
 * touching the other.
 */
#include "reversi/scene/battle/parts/crazybeat/Chain.h"

#include "engine/text/Label.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"

namespace reversi::scene::battle::parts::crazybeat {

namespace {
using Done = engine::Callback<void(engine::Node*)>;

// A missing tag, or a node that is no label, is passed over.
void setLabel(engine::Node* root, int tag, int value) {
    if (auto* label = dynamic_cast<engine::Label*>(lib::extension::util::getOffspringByTag(root, tag)))
        label->setString(std::to_string(value));
}

void removeNode(engine::RefPtr<engine::Node>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}
} // namespace

Chain* Chain::create(mode::CrazyBeat* scene, int notificationId) {
    return engine::makeAutoreleasedFrom<Chain>(scene, notificationId);
}

// The nodes are children of the scene, which would go on showing them after this object is gone.
Chain::~Chain() {
    detachAllChain();
    detachTotalChain();
}

void Chain::attachChain(int count, int z) {
    // The word is loaded with the first number and then stays until detachAllChain, however many
    // numbers follow.
    if (numbers.empty() && !word) {
        word = lib::extension::util::readCCBI(DIRECTORY, "chain.ccbi");
        if (word) scene->addChild(word.get(), z);
    }
    engine::Node* number =
        lib::extension::util::readCCBI(DIRECTORY, "number.ccbi", Done::weak(this, &Chain::onNumberEnd));
    if (!number) return;
    setLabel(number, TAG_NUMBER, count);
    scene->addChild(number, z);
    numbers.emplace_back(number);
}

void Chain::onNumberEnd(engine::Node* /*node*/) { report(E_Notification::NumberEnded); }

// The newest number always stays: of three numbers two are left, and a single one is not touched.
void Chain::detachPrevChain() {
    if (numbers.size() < 2) return;
    numbers.front()->stopAllActions();
    destroyChain(0);
}

// An index past the end is ignored; the numbers behind the removed one move down by one.
void Chain::destroyChain(std::size_t i) {
    if (i >= numbers.size()) return;
    numbers[i]->removeFromParent();
    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(i));
}

void Chain::detachAllChain() {
    for (auto& number : numbers) number->removeFromParent();
    numbers.clear();
    removeNode(word);
}

// Only the number carries the end callback, so TotalEnded depends on that animation being loaded.
void Chain::attachTotalChain(int total, int z) {
    engine::TimelineManager* manager = nullptr;
    totalNumber = lib::extension::util::readCCBIWithAnimationManager(DIRECTORY, "number.ccbi",
                                                                     Done::weak(this, &Chain::onTotalEnd), &manager);
    if (totalNumber) {
        setLabel(totalNumber.get(), TAG_TOTAL_SHADOW, total);
        setLabel(totalNumber.get(), TAG_NUMBER, total);
        scene->addChild(totalNumber.get(), z);
        if (manager) manager->runAnimationsForSequenceNamed(TOTAL_TIMELINE);
    }
    totalBand = lib::extension::util::readCCBI(DIRECTORY, "total.ccbi");
    if (totalBand) scene->addChild(totalBand.get(), z);
    // Cleared so that the word can't start its timeline on the number's manager.
    manager = nullptr;
    totalWord = lib::extension::util::readCCBIWithAnimationManager(DIRECTORY, "chain.ccbi", nullptr, &manager);
    if (totalWord) {
        scene->addChild(totalWord.get(), z);
        if (manager) manager->runAnimationsForSequenceNamed(TOTAL_TIMELINE);
    }
}

void Chain::onTotalEnd(engine::Node* /*node*/) { report(E_Notification::TotalEnded); }

void Chain::detachTotalChain() {
    removeNode(totalNumber);
    removeNode(totalBand);
    removeNode(totalWord);
}

std::vector<std::string> Chain::getUseTexturePaths() {
    const std::string dir = DIRECTORY;
    return {dir + "pa/pa1.png", dir + "crazy_beat_chain/sprite.png", dir + "crazy_beat_chain/chain.png",
            dir + "multi_beat_cut_in/sprite.png"};
}

void Chain::report(E_Notification kind) {
    scene->postCCNotification(scene, notificationId, CCNotificationData::create(kind));
}

} // namespace reversi::scene::battle::parts::crazybeat
