/*
 * Registers with PageMaker one factory for each lottery page, so that the frame can build a page
 * from its E_Page value alone.
 */
#include "reversi/scene/frame/contents/lottery/Pages.h"

#include <memory>

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/lottery/Animation.h"
#include "reversi/scene/frame/contents/lottery/Result.h"
#include "reversi/scene/frame/contents/lottery/Top.h"

namespace reversi::scene::frame::contents::lottery {

void RegisterPages() {
    PageMaker::Set(E_Page::LOTTERY_TOP, [](const PageRequest& request) -> BaseContent* {
        Top* top = Top::create();
        // Without input the top is returned unprepared.
        if (top && request.withInput) top->prepare(std::make_unique<PrepareData>(request.toAction, request.fromAction));
        return top;
    });
    PageMaker::Set(E_Page::LOTTERY_ANIMATION, [](const PageRequest&) -> BaseContent* { return Animation::create(); });
    PageMaker::Set(E_Page::LOTTERY_RESULT, [](const PageRequest&) -> BaseContent* {
        Result* result = Result::create();
        // The result reads its input from the game-data tables, so the request's actions are not
        // needed.
        if (result) result->prepare();
        return result;
    });
}

} // namespace reversi::scene::frame::contents::lottery
