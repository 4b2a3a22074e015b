#pragma once
// The group of game preferences: the settings screen has its place, no setting lives in it yet.
namespace reversi::option::group {

class Game {
public:
    virtual ~Game() = default;
};

} // namespace reversi::option::group
