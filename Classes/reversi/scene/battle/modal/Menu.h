#pragma once
// The in-battle menu: a list of give up, sound, help and treasures under the stage's name and floor. It
// opens nothing itself: it reports the chosen entry (or none) as it closes.
#include <cstdint>
#include <string>

#include "engine/widgets/Widget.h"
#include "reversi/scene/battle/modal/BattleModal.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine {
class Scene;
}
namespace reversi::scene::common::dialog {
class DialogList;
}

namespace reversi::scene::battle::modal {

class Menu : public BattleModal, public common::dialog::InterfaceDialogAnimationEventListener {
public:
    enum E_Menu_Item : int32_t { GIVE_UP = 0, SOUND = 1, HELP = 2, TREASURE = 3, NOTHING = 4 };
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_battle_menu_content.json";
    static constexpr const char* HEADER_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_battle_menu.json";

    class PrepareData : public scene::PrepareData {
    public:
        PrepareData(std::string name, int floors, int floor)
            : stageName(std::move(name)), maxFloor(floors), currentFloor(floor) {}
        std::string stageName;
        int maxFloor = 0;
        int currentFloor = 0;
    };

    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create();
        bool init() { return true; }
        int32_t menuItem = 0;

    protected:
        ~CCNotificationData() override = default;
    };

    static Menu* create();
    static engine::Scene* scene();

    // "BATTLE" and the floor of the floors, as the header shows it.
    static std::string floorText(int currentFloor, int maxFloor);

    void onEnter() override;
    void onMenuItemTouched(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onCloseAnimationBegin(common::ModalBase* dialog) override;
    void onCloseAnimationFinish(common::ModalBase* dialog) override;
    void onCCNotificationEvent(engine::Ref* payload) override;
    int getSelectedButton() const { return selectedButton_; }
    const char* typeName() const override { return "battle::modal::Menu"; }

    Menu() = default;

protected:
    ~Menu() override = default;

private:
    int selectedButton_ = NOTHING;
    // The list closes once, whatever was touched meanwhile.
    bool closing_ = false;
    engine::RefPtr<common::dialog::DialogList> menuList_;
};

} // namespace reversi::scene::battle::modal
