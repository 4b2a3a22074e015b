#pragma once
// A background animation player over a loaded animation and its picture list: each part shows the
// list's picture of its index in the animation's picture table.
#include "engine/anim/SsPlayer.h"
#include "engine/core/RefPtr.h"
#include "lib/extension/ss/SSData.h"
#include "lib/extension/ss/SSImageList.h"

namespace lib::extension::ss {

class SSPlayer : public engine::SsPlayer {
public:
    // `loop` 0 keeps the animation's own looping. Null when the data cannot be played.
    static SSPlayer* create(SSData* data, SSImageList* list, int loop);
    using SsPlayer::init;
    bool init(SSData* data, SSImageList* list, int loop);

    // Keeps `data` for as long as the player lives.
    void takeData(SSData* data) { data_ = data; }
    SSData* getData() const { return data_.get(); }
    SSImageList* getImageList() const { return list_.get(); }

    const char* typeName() const override { return "SSPlayer"; }
    SSPlayer() = default;

protected:
    ~SSPlayer() override = default;

private:
    void applyImageList();

    engine::RefPtr<SSData> data_;
    engine::RefPtr<SSImageList> list_;
};

} // namespace lib::extension::ss
