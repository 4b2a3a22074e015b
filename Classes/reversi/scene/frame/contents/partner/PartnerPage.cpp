/*
 * Gives the partner pages their common background, back key handling and texture collection.
 */
#include "reversi/scene/frame/contents/partner/PartnerPage.h"

#include "lib/extension/ui/UILoader.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::frame::contents::partners {

bool PartnerPage::init() {
    // The background is set only once the base is ready; a failed base makes the whole init fail.
    if (!BaseContent::init()) return false;
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

void PartnerPage::keyBackClicked() {
    // A page covered by something higher on the stack ignores the key.
    if (!isTopOfKeypadStack()) return;
    playDecisionSound();
    onBack();
}

void PartnerPage::addLayoutTextures(std::initializer_list<const char*> layouts) {
    for (const char* layout : layouts)
        for (const std::string& path : lib::extension::ui::UILoader::GetUITexturePaths(layout)) addTexturePath(path);
}

} // namespace reversi::scene::frame::contents::partners
