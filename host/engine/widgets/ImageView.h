#pragma once
// A picture, plain or nine-sliced. Its renderer runs frame animations and takes tint and blend.
#include "engine/widgets/ImageFace.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& reference);
    bool init() override;
    bool init(const std::string& reference);

    // Swaps the picture; the widget keeps a size that was set, else takes the picture's.
    void loadTexture(const std::string& reference);
    const std::string& getTextureFile() const { return face_.reference(); }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return face_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return face_.getCapInsets(); }

    Node* getVirtualRenderer() override { return face_.node(); }
    void setContentSize(const Size& size) override;
    const char* typeName() const override { return "ImageView"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    static constexpr int FACE_Z = -1;
    ImageFace face_;
};

} // namespace engine::ui
