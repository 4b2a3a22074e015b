#pragma once
// The unit box expansion, as an invisible modal that its owner adds after setting its parent notification
// id: the offer, then (with a jewel and room to grow) the confirmation, the request and the result. Without
// a jewel the owner is told under its parent id, with no object, and decides what follows (the shop); at
// the largest box a notice says so and nothing is sent. The modal removes itself when a window closes it.
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::frame::contents::unit::modal {

class Expansion : public AbstractBaseScene {
public:
    static constexpr const char* FULL_TITLE = "ユニット所持枠が最大!!";
    static constexpr const char* FULL_TEXT = "ユニット所持枠が最大です。\nこれ以上は増やせません。";

    static Expansion* create();
    void onEnter() override;
    void onExit() override;
    void responseCallback(engine::Ref* payload) override;
    void onExpansionResponse(engine::network::HttpClient* client, engine::network::HttpResponse* response);

    const char* typeName() const override { return "Expansion"; }

protected:
    ~Expansion() override = default;

private:
    void onDialogEvent(engine::Ref* payload);
    void onChosen();
    void sendExpansion();
    void close();
    // Where the windows go: the owner, so that they stand over its page.
    engine::Node* windowParent();

    bool observing_ = false;
};

} // namespace reversi::scene::frame::contents::unit::modal
