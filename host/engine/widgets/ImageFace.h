#pragma once
// One picture of a widget (a button face, a bar, a background): its image reference, nine-slice switch and
// insets, and the node that draws it under the widget: a sprite, a nine-slice sprite, or an empty node
// while there is no picture. The reference is a sprite-frame name when such a frame is loaded, else a
// file path; a missing picture is logged once and draws nothing.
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

    // The picture's own size; zero while there is none.
    Size imageSize() const { return imageSize_; }
    // Stretches the face over `size`: nine-sliced when enabled, else by scale. Returns the scales used.
    Vec2 fitTo(const Size& size);
    // Shows the left `share` (or, `fromRight`, the right share) of the picture over that part of `size`,
    // cropping a plain picture rather than squeezing it.
    void showPart(float share, bool fromRight, const Size& size);
    void setVisible(bool visible);
    // Centres the face in a widget of `size`.
    void centreIn(const Size& size);

    Node* node() const { return node_.get(); }

private:
    void rebuild();

    Node* owner_ = nullptr;
    int zOrder_ = 0;
    RefPtr<Node> node_;
    std::string reference_;
    Rect capInsets_;
    Rect fullRect_;
    Size imageSize_;
    bool scale9_ = false;
};

} // namespace engine::ui
