/*
 * Narrows the shared download layer to one situation and leaves the rest to the base class.
 */
#pragma once
// The content-download layer for the tutorial's contents, for the starting wizard.
#include "reversi/scene/cdn/layer/ContentsDownload.h"

namespace reversi::scene::system::initialization::modal {

class InitialContentsDownload : public cdn::layer::ContentsDownload {
public:
    static constexpr int SITUATION_TYPE = 1;

    static InitialContentsDownload* create();
    static engine::Scene* scene();
    // Overrides the init without arguments so that create needs none, and passes the number to the
    // base's own init.
    bool init() override { return ContentsDownload::init(SITUATION_TYPE); }

    const char* typeName() const override { return "InitialContentsDownload"; }

    InitialContentsDownload() = default;

protected:
    ~InitialContentsDownload() override = default;
};

} // namespace reversi::scene::system::initialization::modal
