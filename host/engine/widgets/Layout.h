/*
 * Declares the panel's settings, which are mostly plain fields read at drawing time, so changing a
 * colour, an opacity or the clipping switch needs no relayout. The background image is different:
 * its setters act on a drawing node at once, and `setContentSize` keeps that node matched to the
 * panel.
 */
#pragma once
// A panel: a widget container with an optional background colour or image, which may clip its children.
#include "engine/widgets/ImageFace.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

// `None` skips the colour rectangle but keeps the stored colour and opacity for a later switch to
// `Solid`.
enum class E_BackGroundColorType { None, Solid };

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    void setBackGroundColorType(E_BackGroundColorType type) { colorType_ = type; }
    E_BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backgroundColor_; }
    // Applies to the colour only, and is combined with the panel's own drawn opacity; the image is
    // not affected.
    void setBackGroundColorOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
    uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
    void setBackGroundImage(const std::string& reference);
    const std::string& getBackGroundImage() const { return background_.reference(); }
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& insets);
    // Null until a first image is set. Changing the image or its nine-slice switch can replace the
    // node, so don't hold on to the pointer.
    Node* getBackGroundImageRenderer() const { return background_.node(); }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }

    void setContentSize(const Size& size) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

    const char* typeName() const override { return "Layout"; }

protected:
    // Backgrounds draw under every child.
    static constexpr int BACKGROUND_Z = -2147483647 - 1;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

    ImageFace background_;
    Color3B backgroundColor_ = colors::White;
    uint8_t backgroundOpacity_ = 255;
    E_BackGroundColorType colorType_ = E_BackGroundColorType::None;
    bool clipping_ = false;
};

} // namespace engine::ui
