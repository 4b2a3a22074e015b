#pragma once
// The screens and services that the scene base and its dialogs lead to but that other parts of the game
// build: the boot chain's first scenes, the title, the content-download layer with its client, and the
// tutorial pages. The shell sets each maker at start-up (system::ShellLinks), so the base and its dialogs
// need none of those screens; an unset one is logged by name and leads nowhere.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Node;
class Ref;
class Scene;
} // namespace engine

namespace reversi::scene {

class AbstractBaseScene;

struct ScreenLinks {
    using SceneMaker = std::function<engine::Scene*()>;
    using DialogSelector = engine::Callback<void(engine::Node*, void*)>;

    struct TutorialPage {
        std::string text;
        std::string imagePath;
    };

    // The first scene of the application (a restart), the registration scene and the title.
    SceneMaker splash;
    SceneMaker player;
    SceneMaker title;
    // The content-download layer for a situation (-1: all contents), not yet added anywhere.
    std::function<AbstractBaseScene*(int situationType)> contentsDownload;
    // Back to the download client's idle state.
    std::function<void()> resetContentsDownload;
    // The result kind (2 finished, 3 error) of the download layer's report object.
    std::function<int(engine::Ref* reportObject)> downloadResultKind;
    // The download client's error dialog, with its current code, calling `onOk` on OK; not yet added.
    std::function<engine::Node*(DialogSelector onOk)> cdnErrorDialog;
    // The picture page `page` of the menu tutorial `tutorialId`.
    std::function<std::optional<TutorialPage>(int tutorialId, int page)> tutorialPage;

    static ScreenLinks& Get();
    // Forgets every maker (tests).
    static void Destroy();

    // The scene of a maker, or null (logged) when it is not set.
    static engine::Scene* make(const SceneMaker& maker, const char* name);
};

} // namespace reversi::scene
