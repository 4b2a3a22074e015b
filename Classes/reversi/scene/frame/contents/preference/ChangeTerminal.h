#pragma once
// The device-change page of the preferences, which no screen opens: its own name in a large label.
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::frame::contents::preference {

class ChangeTerminal : public AbstractBaseScene {
public:
    static constexpr float LABEL_SIZE = 200;
    static constexpr float LABEL_X = 320;
    static constexpr float LABEL_Y = 320;

    static ChangeTerminal* create();
    bool init() override;
    const char* typeName() const override { return "preference::ChangeTerminal"; }

    ChangeTerminal() = default;

protected:
    ~ChangeTerminal() override = default;
};

} // namespace reversi::scene::frame::contents::preference
