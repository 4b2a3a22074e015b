#pragma once
// A button with three faces (normal, pressed, disabled), shown by the press-state hooks, and a title.
#include "engine/widgets/ImageFace.h"
#include "engine/widgets/TextFace.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& reference);
    void loadTexturePressed(const std::string& reference);
    void loadTextureDisabled(const std::string& reference);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);

    // The three faces' drawing nodes, and the scales that fit each face to the button's size.
    Node* getNormalRenderer() const { return normal_.node(); }
    Node* getPressedRenderer() const { return pressed_.node(); }
    Node* getDisabledRenderer() const { return disabled_.node(); }
    Vec2 getNormalTextureScale() const { return normalScale_; }
    Vec2 getPressedTextureScale() const { return pressedScale_; }
    Vec2 getDisabledTextureScale() const { return disabledScale_; }
    // The face of the present state.
    Node* getVirtualRenderer() override;

    // A pressed button without its own pressed face zooms by this much.
    static constexpr float PRESSED_ZOOM = 1.1f;
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    // True once a pressed face of its own has been loaded.
    bool isPressedTextureLoaded() const { return !pressed_.reference().empty(); }

    // The title is drawn by a label, centred over the faces, made once there is a title.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return title_; }
    void setTitleFontName(const std::string& font);
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    void enableTitleOutline(const Color4B& color, int size);
    Node* getTitleRenderer() const { return titleFace_.label(); }
    int getTitleOutlineSize() const { return titleOutlineSize_; }
    const Color4B& getTitleOutlineColor() const { return titleOutlineColor_; }

    void setContentSize(const Size& size) override;
    const char* typeName() const override { return "Button"; }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    static constexpr int FACE_Z = -2;
    static constexpr int TITLE_Z = -1;
    static constexpr float DEFAULT_TITLE_FONT_SIZE = 14;
    void show(const ImageFace& face);
    void fitFaces();
    void applyTitle();

    ImageFace normal_;
    ImageFace pressed_;
    ImageFace disabled_;
    Vec2 normalScale_{1, 1};
    Vec2 pressedScale_{1, 1};
    Vec2 disabledScale_{1, 1};
    bool scale9_ = false;
    bool pressedAction_ = false;
    Rect capInsets_;
    TextFace titleFace_;
    std::string title_;
    std::string titleFont_;
    float titleFontSize_ = DEFAULT_TITLE_FONT_SIZE;
    Color3B titleColor_ = colors::White;
    Color4B titleOutlineColor_;
    int titleOutlineSize_ = 0;
};

} // namespace engine::ui
