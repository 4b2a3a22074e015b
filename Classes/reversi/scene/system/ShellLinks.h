#pragma once
// Hands the scene framework and the content download client the screens of the application shell: the
// splash, the registration and the title scenes, the content-download layer, and the dialogs the download
// client shows. Run once at start-up, before the first scene.
namespace reversi::scene::system {

class ShellLinks {
public:
    static void Install();
};

} // namespace reversi::scene::system
