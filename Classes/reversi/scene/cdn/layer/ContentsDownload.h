#pragma once
// The progress layer of a content download pass: a scene puts it on top of itself with a notification id;
// entering the stage starts the pass, the dialog "リソース更新中･･･" counts the files while any are
// fetched, and the outcome goes to the parent as a notification before the layer leaves.
#include <string>

#include "reversi/cdn/CdnDelegate.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace engine::ui {
class LoadingBar;
class Text;
} // namespace engine::ui

namespace reversi::scene::cdn::layer {

class ContentsDownload : public AbstractBaseScene, public reversi::cdn::CdnDelegate {
public:
    // The outcome of the pass.
    class CCNotificationData : public engine::Ref {
    public:
        enum class E_Result : int { Finished = 2, Error = 3 };
        static CCNotificationData* create(E_Result result, int errorCode);
        bool init(E_Result kind, int code) {
            result = kind;
            errorCode = code;
            return true;
        }
        E_Result result = E_Result::Finished;
        // A `cdn::CdnError::E_Download_Content_Error_Code`.
        int errorCode = 0;

        CCNotificationData() = default;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr int TAG_DIALOG = 100;
    static constexpr const char* DIALOG_TITLE = "リソース更新中･･･";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_download_content.json";
    static constexpr const char* COUNTER_NAME = "label_denomiator_and_numerator";
    static constexpr const char* GAUGE_NAME = "gauge";
    static constexpr const char* INDICATOR_PLACE_NAME = "dummy_activity_indicator";
    static constexpr const char* LOADING_DIRECTORY = "ui/loading/Published-iOS/";
    static constexpr const char* LOADING_FILE = "1.ccbi";
    static constexpr const char* LOADING_NAME = "loading_animation";
    static constexpr float LOADING_X = 511;
    static constexpr float LOADING_Y = 249;
    static constexpr int Z_LOADING = 10000;
    static constexpr float INDICATOR_SCALE = 0.5f;

    static ContentsDownload* create(int situationType);
    bool init(int situationType);

    void onEnter() override;
    void onExit() override;

    virtual void createView();
    virtual void updateView();

    void OnStartDownload() override;
    void OnFinishedDownload() override;
    void OnErrorDownload(int code, int value) override;
    void OnSuccessDownload() override;

    int getSituationType() const { return situationType_; }
    // Files done " / " files listed, as the counters show it.
    static std::string counterText();
    const char* typeName() const override { return "ContentsDownload"; }

    ContentsDownload() = default;

protected:
    ~ContentsDownload() override;

private:
    void report(CCNotificationData::E_Result result, int code);
    void placeIndicator(engine::ui::Widget* content);

    int unused_ = 0;
    int situationType_ = 0;
    bool listening_ = false;
    engine::WeakPtr<engine::ui::Text> counter_;
    engine::WeakPtr<engine::ui::LoadingBar> gauge_;
};

} // namespace reversi::scene::cdn::layer
