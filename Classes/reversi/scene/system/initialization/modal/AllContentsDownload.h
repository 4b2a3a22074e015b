#pragma once
// The content-download layer for all contents but the tutorial's, as the quest result screen fetches them.
#include "reversi/scene/cdn/layer/ContentsDownload.h"

namespace reversi::scene::system::initialization::modal {

class AllContentsDownload : public cdn::layer::ContentsDownload {
public:
    static constexpr int SITUATION_TYPE = 0;

    static AllContentsDownload* create();
    static engine::Scene* scene();
    bool init() override { return ContentsDownload::init(SITUATION_TYPE); }

    const char* typeName() const override { return "AllContentsDownload"; }

    AllContentsDownload() = default;

protected:
    ~AllContentsDownload() override = default;
};

} // namespace reversi::scene::system::initialization::modal
