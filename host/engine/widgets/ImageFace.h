#pragma once
// One picture of a widget (a button face, a bar, a background): its image reference, nine-slice switch and
// insets, and the node that draws it, which the widget adds under itself. The reference is a sprite-frame
// name when such a frame is loaded, else a file path.
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/scene/Node.h"

namespace engine::ui {

class ImageFace {
public:
    // Puts the drawing node under `owner` at `zOrder`, below the owner's widget children.
    void attach(Node* owner, int zOrder);
    void detach();

    // Shows `reference`; the empty text shows nothing. Returns false when nothing changed.
    bool load(const std::string& reference);
    const std::string& reference() const { return reference_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }

    // The picture's own size; zero until a picture is loaded.
    Size imageSize() const { return imageSize_; }
    // Stretches the face over `size`: nine-sliced when enabled, else by scale. Returns the scales used.
    Vec2 fitTo(const Size& size);
    void setVisible(bool visible);
    // Centres the face in a widget of `size`.
    void centreIn(const Size& size);

    Node* node() const { return node_.get(); }

private:
    // TODO(seam): a Sprite, or a Scale9Sprite when nine-sliced, once render's sprites land.
    RefPtr<Node> node_;
    std::string reference_;
    Rect capInsets_;
    Size imageSize_;
    bool scale9_ = false;
};

} // namespace engine::ui
