/*
 * Declares the object that owns the chain display of the beat scene, though not the scene itself.
 * It keeps references to the nodes it adds there, so that they can be found and removed later.
 * Animation ends go to the scene as notifications under the id given at creation, and the kind
 * tells a running number from the total.
 */
#pragma once
// The running chain numbers of the beat mode, with the word "chain", and the total at the end.
#include "reversi/scene/battle/parts/crazybeat/BeatPart.h"

#include <cstdint>
#include <vector>

namespace reversi::scene::battle::parts::crazybeat {

class Chain : public engine::Ref {
public:
    enum class E_Notification : int32_t { NumberEnded = 1, TotalEnded = 2 };

    using CCNotificationData = KindNotification<E_Notification>;

    static constexpr const char* DIRECTORY = "battle/production/crazy_beat_chain/Published-iOS/";
    // Used for the label of running numbers and of the total, as both load the same animation
    // file.
    static constexpr int TAG_NUMBER = 1;
    static constexpr int TAG_TOTAL_SHADOW = 2;
    static constexpr const char* TOTAL_TIMELINE = "total";

    static Chain* create(mode::CrazyBeat* scene, int notificationId);
    Chain(mode::CrazyBeat* owner, int id) : scene(owner), notificationId(id) {}

    void attachChain(int count, int z);
    // The oldest number goes when two or more are shown.
    void detachPrevChain();
    void destroyChain(std::size_t i);
    void detachAllChain();
    void attachTotalChain(int total, int z);
    void detachTotalChain();
    static std::vector<std::string> getUseTexturePaths();

    std::size_t getChainCount() const { return numbers.size(); }
    engine::Node* getWord() const { return word.get(); }
    bool hasTotal() const { return totalNumber.get() != nullptr; }

protected:
    ~Chain() override;

private:
    void onNumberEnd(engine::Node* node);
    void onTotalEnd(engine::Node* node);
    void report(E_Notification kind);

    mode::CrazyBeat* scene; // not owned
    int notificationId;
    // Oldest first: attachChain appends and detachPrevChain takes from the front.
    std::vector<engine::RefPtr<engine::Node>> numbers;
    engine::RefPtr<engine::Node> word;
    engine::RefPtr<engine::Node> totalNumber;
    engine::RefPtr<engine::Node> totalBand;
    engine::RefPtr<engine::Node> totalWord;
};

} // namespace reversi::scene::battle::parts::crazybeat
