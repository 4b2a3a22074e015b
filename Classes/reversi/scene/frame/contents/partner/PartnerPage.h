#pragma once
// What the partner pages and the mailbox share: the plain background, the back key doing what the back
// button does, and the textures that their layouts name.
#include <initializer_list>

#include "reversi/scene/frame/contents/BaseContent.h"

namespace reversi::scene::frame::contents::partners {

class PartnerPage : public BaseContent {
public:
    static constexpr const char* BACKGROUND_DIRECTORY = "ui/background/default/";

    bool init() override;
    // While the page is the top of the back-key stack: the decision sound, then the way back.
    void keyBackClicked() override;

protected:
    ~PartnerPage() override = default;
    // Where the back button leads.
    virtual void onBack() = 0;
    void addLayoutTextures(std::initializer_list<const char*> layouts);
};

} // namespace reversi::scene::frame::contents::partners
