#pragma once
// The base of the unit pages: decks edited on a unit page are sent to the server before the page is left
// through the footer. A failed commit always tells the player; a commit that got no answer keeps the edits
// so that its retry sends them again.
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::frame::contents::unit {

class BaseUnit : public BaseContent {
public:
    bool onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                              engine::Ref* sender) override;
    void responseCallback(engine::Ref*) override {}
    // Sends the decks when they changed; the page stays alive until the answer has been handled.
    virtual void updateDeck();
    void onUpdateDeckCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void networkErrorDialogCallback(engine::Node*, void*) {}

    const char* typeName() const override { return "BaseUnit"; }

protected:
    ~BaseUnit() override = default;

private:
    void reloadPlayerData();
};

} // namespace reversi::scene::frame::contents::unit
