#pragma once
// The connect dialog shown while an API request is in flight: "通信中･･･" with a spinning indicator and the
// loading animation, optionally over the menu's wall painting. It appears without animation and is removed
// at once when the answer arrives.
#include "reversi/scene/common/ModalBase.h"

namespace engine {
class Scene;
}

namespace reversi::scene::common {

class HttpConnect : public ModalBase {
public:
    static constexpr const char* TITLE = "通信中･･･";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_connect_server.json";
    static constexpr const char* INDICATOR_PLACEHOLDER = "dummy_activity_indicator";
    static constexpr const char* WALL_PAINTING = "ui/background/wall_painting/";
    static constexpr const char* LOADING_DIRECTORY = "ui/loading/Published-iOS/";
    static constexpr const char* LOADING_FILE = "1.ccbi";
    static constexpr float INDICATOR_SCALE = 0.6f;
    static constexpr float LOADING_X = 511;
    static constexpr float LOADING_Y = 249;
    static constexpr float LAYOUT_HEIGHT = 960;
    static constexpr int LOADING_Z = 10000;

    static HttpConnect* create();
    static engine::Scene* scene();

    // Shows the modal without animation; the dialog itself is built when it enters the stage.
    void show();
    using ModalBase::show;
    void createDialog();
    void setWithWallPainting(bool with) { withWallPainting_ = with; }

    void update(float dt) override;
    void onEnter() override;
    const char* typeName() const override { return "HttpConnect"; }

    HttpConnect() = default;

protected:
    ~HttpConnect() override = default;

private:
    void replaceIndicator(engine::ui::Widget* content);

    bool withWallPainting_ = false;
    bool built_ = false;
};

} // namespace reversi::scene::common
