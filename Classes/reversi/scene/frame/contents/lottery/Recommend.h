#pragma once
// A lottery page of a fixed picture with a way back to the quests. Nothing opens it at present.
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"

namespace engine {
class Scene;
}

namespace reversi::scene::frame::contents::lottery {

class Recommend : public BaseLottery {
public:
    static constexpr const char* LAYOUT = "ui/lottery/recommend/recommend.json";
    static constexpr int32_t ID_FOOTER = 2;
    static constexpr int32_t FOOTER_QUEST = 1;

    static Recommend* create();
    static engine::Scene* scene();
    bool init() override;
    void getTexturePaths() override {}
    // Nothing is asked of the server: the page is ready at once.
    void postHttp() override { finishPostHttp(true); }
    const char* typeName() const override { return "lottery::Recommend"; }

    Recommend() = default;

protected:
    ~Recommend() override = default;

private:
    void onTop();
};

} // namespace reversi::scene::frame::contents::lottery
