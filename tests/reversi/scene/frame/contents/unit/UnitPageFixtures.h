#pragma once
// What the unit page tests share: the master records of their units, and a stand-in for the frame that
// records what a page posts to it.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/unit/MasterRecords.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit::fixtures {

// The unit fixture's master records, opened and closed inside another fixture.
struct MasterUnits : reversi_test::UnitFixture {
    void TestBody() override {}
    void open() { UnitFixture::SetUp(); }
    void close() { UnitFixture::TearDown(); }
    using UnitFixture::storeMaster;
    using UnitFixture::storeUnit;
};

// Records every unit notification posted to it under the ids it listens to, in order.
class PostRecorder : public AbstractBaseScene {
public:
    struct Post {
        int32_t id;
        int32_t fromAction;
        int32_t toAction;
        std::vector<uint32_t> unitIds;
        int32_t deckId;
        int32_t deckSlot;
        bool operator==(const Post&) const = default;
    };

    static PostRecorder* create() { return engine::makeAutoreleased<PostRecorder>(); }
    void listen(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids)
            addCCNotification(this, id, NotificationSelector([this, id](engine::Ref* payload) {
                                  const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
                                  const auto* unit = notification
                                                         ? notification->getCCNotificationObjectAs<CCNotificationUnit>()
                                                         : nullptr;
                                  if (unit)
                                      posts.push_back({id, unit->fromAction, unit->toAction, unit->unitIds,
                                                       unit->deckId, unit->deckSlot});
                              }));
    }

    std::vector<Post> posts;
};

} // namespace reversi::scene::frame::contents::unit::fixtures
