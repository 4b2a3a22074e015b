/*
 * Registers the factory that PageMaker runs to build the preference page for a request; the page
 * is prepared before it is returned, with the request's two actions if it carries input and
 * without data otherwise.
 */
#include "reversi/scene/frame/contents/preference/Pages.h"

#include <memory>

#include "reversi/scene/frame/contents/PageMaker.h"
#include "reversi/scene/frame/contents/preference/Preference.h"

namespace reversi::scene::frame::contents::preference {

void RegisterPages() {
    PageMaker::Set(E_Page::PREFERENCE, [](const PageRequest& request) -> BaseContent* {
        Preference* page = Preference::create();
        if (request.withInput)
            page->prepare(std::make_unique<PrepareData>(request.toAction, request.fromAction));
        else
            page->prepare();
        return page;
    });
}

} // namespace reversi::scene::frame::contents::preference
