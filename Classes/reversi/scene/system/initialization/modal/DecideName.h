#pragma once
// The layer in which the player chooses a name: once at the end of the tutorial and later as a rename.
// It proposes a name from the default names, checks the input, sends "player/main/rename" and tells its
// parent the outcome; the parent shows the server's refusals and opens the layer again.
#include <string>

#include "engine/widgets/EditBox.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace engine::ui {
class Widget;
}

namespace reversi::scene::system::initialization::modal {

class DecideName : public AbstractBaseScene {
public:
    // The outcome, as the parent hears it: the name and the server's error code (0 when named).
    class CCNotificationData : public engine::Ref {
    public:
        static CCNotificationData* create(const std::string& name, int errorCode);
        bool init(const std::string& chosen, int code) {
            name = chosen;
            errorCode = code;
            return true;
        }
        int kind = 0;
        std::string name;
        int errorCode = 0;

        CCNotificationData() = default;

    protected:
        ~CCNotificationData() override = default;
    };

    // Handed through the request to its completion.
    class PostNameCallbackData : public engine::Ref {
    public:
        static PostNameCallbackData* create(bool inTutorial);
        bool init(bool tutorial) {
            inTutorial = tutorial;
            return true;
        }
        bool inTutorial = false;

        PostNameCallbackData() = default;

    protected:
        ~PostNameCallbackData() override = default;
    };

    static constexpr const char* CATEGORY = "player/main/rename";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_input_name_content.json";
    static constexpr const char* INPUT_NAME = "text_input";
    static constexpr const char* EDIT_BOX_NAME = "edit_name";
    static constexpr const char* RECOMMEND_NAME = "button_recommended";
    static constexpr const char* DIALOG_NAME = "name_dialog";
    static constexpr const char* FALLBACK_NAME = "ミカエル";
    static constexpr int NAME_MAX_CHARACTERS = 10;
    static constexpr int EDIT_BOX_TOUCH_PRIORITY = -100000;
    static constexpr int TUTORIAL_COMPLETE = 10;
    static constexpr int32_t TUTORIAL_STEP_NAMED = 6;

    static DecideName* create(bool rename);
    bool init(bool rename);

    void onEnter() override;
    void createInputNameDialog(bool rename);
    // A proposed name from the default names, or "ミカエル" when there are none.
    static std::string lotName();
    void onTouchRecommendedButton();
    void callbackDecideButton();
    void postName(const std::string& name);
    void postNameHttpCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void postNameHttpCallbackInTutorial(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void responseCallback(engine::Ref* data) override;
    void notifyException(int code);
    void createEmptyWarningDialog();
    void createCharacterLengthWarningDialog();
    void createNGWordWarningDialog();
    void callbackWarningDialog(engine::Node* dialog, void* data);
    void callbackErrorDialogOk(engine::Node* dialog, void* data);
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    bool isRename() const { return rename_; }

    const char* typeName() const override { return "DecideName"; }

    DecideName() = default;

protected:
    ~DecideName() override = default;

private:
    void handleAnswer(engine::network::HttpResponse* response, bool inTutorial);
    void showWarning(const std::string& text);
    void report(int errorCode);

    std::string name_;
    engine::WeakPtr<engine::ui::Widget> content_;
    bool rename_ = true;
    engine::WeakPtr<engine::EditBox> box_;
};

} // namespace reversi::scene::system::initialization::modal
