#pragma once
// The start of the tutorial battle, shared by the opening and the starting wizard: the stage-start
// request of stage 100000, the reading of its answer, and the background download of the other contents.
#include "lib/orm/GameDataManager.h"

namespace engine {
class Node;
}

namespace reversi::scene::system {

class TutorialBattle {
public:
    static constexpr unsigned STAGE_ID = 100000;
    static constexpr unsigned DECK_ID = 1;
    static constexpr const char* LOAD_ERROR_TITLE = "エラー";
    static constexpr const char* LOAD_ERROR_TEXT = "データの読み込みに失敗しました。\nタイトルへ戻ります。";

    // Asks for the tutorial stage without an assistor, single play; true when the request was sent.
    static bool requestStart(lib::orm::GameDataManager::Handler completion);
    // Whether the last answer holds the stage start, the player's units and decks, and the local records hold
    // the stage; the units and decks are loaded from it.
    static bool readStart();
    // Replaces the running scene by the tutorial battle and fetches the contents the tutorial does not need
    // behind it; `scene` is where the download's error dialog goes while it is on the stage.
    static void start(engine::Node* scene);
};

} // namespace reversi::scene::system
