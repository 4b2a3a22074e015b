#pragma once
// The way from the battle's lose dialog into the jewel shop: the entry dialog for a shortage of jewels and the
// shop's product list over the battle. The shop sets both makers at start-up (shop::RegisterPages), so the
// battle needs none of its screens; unset makers are logged by name and the lose dialog then goes on as if the
// player had declined.
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace reversi::scene::battle::modal {

struct JewelShopLink {
    // The shop's from-scene value for a list opened over the battle.
    static constexpr int FROM_BATTLE = 2;

    // The shortage dialog titled `title`, shown and not yet added: its accept path (through the age
    // question) calls `onChoice` with the age section chosen, its cancel and its close call `onClose`.
    std::function<engine::Node*(const std::string& title, std::function<void(int ageSection)> onChoice,
                                std::function<void()> onClose)>
        jewelConfirm;
    // The product list for `ageSection` opened from `fromScene`, not yet added; its back calls `onClose`.
    std::function<engine::Node*(int ageSection, int fromScene, std::function<void()> onClose)> jewelShop;

    static JewelShopLink& Get();
    // Forgets both makers (tests).
    static void Destroy();
};

} // namespace reversi::scene::battle::modal
