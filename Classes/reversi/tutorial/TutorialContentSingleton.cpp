/*
 * Keeps a fixed list of tutorial pages in memory and finds one by content id and page number. The
 * constructor fills the list, so the first GetInstance already returns a usable table.
 */
#include "reversi/tutorial/TutorialContentSingleton.h"

namespace reversi::tutorial {

std::unique_ptr<TutorialContentSingleton> TutorialContentSingleton::instance;

TutorialContentSingleton* TutorialContentSingleton::GetInstance() {
    if (!instance) instance.reset(new TutorialContentSingleton());
    return instance.get();
}

// Both numbers must match, so the order of the table does not matter: (32, 2) gives
// "ui/SYS_UI/2015/tutorial_18.png". The pointer leads into the vector and is invalid after Clear
// or another load.
const TutorialContent* TutorialContentSingleton::GetTutorialContent(uint32_t contentId, uint32_t page) const {
    for (const TutorialContent& content : contents) {
        if (content.contentId == contentId && content.page == page) return &content;
    }
    return nullptr;
}

bool TutorialContentSingleton::LoadTutorialContent() {
    struct Page {
        uint32_t contentId;
        uint32_t page;
        const char* image;
    };
    static constexpr Page kPages[] = {
        {2, 1, "tutorial_another_battle2.png"},
        {1, 1, "tutorial_another_battle1.png"},
        {4, 1, "tutorial_another_menu3.png"},
        {16, 1, "tutorial_another_menu2.png"},
        {8, 1, "tutorial_another_menu1.png"},
        {32, 1, "tutorial_16_2.png"},
        {32, 2, "tutorial_18.png"},
        {32, 3, "tutorial_19.png"},
        {64, 1, "tutorial_20.png"},
        {64, 2, "tutorial_21.png"},
        {128, 1, "tutorial_22.png"},
        {128, 2, "tutorial_23.png"},
        {256, 1, "tutorial_vevurev_time.png"},
    };
    const std::string folder = "ui/SYS_UI/2015/";
    // Emptied first so that a repeated load does not double the pages.
    contents.clear();
    for (const Page& page : kPages) contents.push_back({page.contentId, "", folder + page.image, page.page});
    return true;
}

} // namespace reversi::tutorial
