#pragma once
// The login step of the start-up. The login itself ("service/login") belongs to the main menu, so this
// step only tells the start-up that it may go on.
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::system::normal::modal {

class Login : public AbstractBaseScene {
public:
    static Login* create();
    static engine::Scene* scene();

    // Reports a boxed true to the parent, then leaves.
    void checkLogin();

    const char* typeName() const override { return "Login"; }

    Login() = default;

protected:
    ~Login() override = default;
};

} // namespace reversi::scene::system::normal::modal
