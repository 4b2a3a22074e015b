#pragma once
// Hands the scene framework the screens of the application shell: the splash, the registration and the
// title scenes, and the content-download layer with its client. Run once at start-up, before the first scene.
namespace reversi::scene::system {

class ShellLinks {
public:
    static void Install();
};

} // namespace reversi::scene::system
