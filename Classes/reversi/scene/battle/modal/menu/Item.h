/*
 * Declares the menu page for the stage's winnings, which reads them from the player given in its
 * data and leaves closing and reporting to MenuPage.
 */
#pragma once
// What the player has won in this stage so far: experience, money and treasures.
#include "reversi/scene/battle/modal/menu/MenuPage.h"

namespace engine {
class Scene;
}
namespace reversi::battle::player {
class Object;
}

namespace reversi::scene::battle::modal::menu {

class Item : public MenuPage {
public:
    static constexpr const char* TREASURE_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_treasure_content.json";

    class PrepareData : public scene::PrepareData {
    public:
        // Stores only the pointer, so the player must still exist when the page enters the stage.
        explicit PrepareData(reversi::battle::player::Object* player) : practicePlayer(player) {}
        reversi::battle::player::Object* practicePlayer = nullptr; // not owned
    };

    static Item* create();
    static engine::Scene* scene();
    // Takes ownership of data, but not of the player it points to.
    virtual void prepare(Item::PrepareData* data);
    using MenuPage::prepare;

    void onEnter() override;
    const char* typeName() const override { return "battle::modal::menu::Item"; }

    Item() = default;

protected:
    ~Item() override = default;
};

} // namespace reversi::scene::battle::modal::menu
