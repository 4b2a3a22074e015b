#pragma once
// The scroll bar of the list pages: a line and a knob that slides along it. Lying down the knob sits at the
// line's right end at 100 percent and a full length to the left at 0; the vertical bar is the same turned a
// quarter to the left, so 100 percent is the top.
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace reversi::scene::common::parts {

class ScrollBar : public engine::Node {
public:
    enum class E_AlignType : int32_t { Horizontal = 0, Vertical = 1 };
    // Where a picture comes from.
    enum class E_TextureType : int32_t { File = 0, SpriteFrame = 1 };

    static constexpr const char* BAR_FILE = "ui/SYS_UI/2015/seek_bar_line.png";
    static constexpr const char* KNOB_FILE = "ui/SYS_UI/2015/seek_bar_point.png";
    static constexpr int32_t FULL_PERCENT = 100;

    // An empty bar; `setScrollBar` loads its pictures.
    static ScrollBar* create();

    // Loads the line and the knob, turns the bar upright for the vertical type and puts the knob at 100 percent.
    void setScrollBar(int32_t alignType);
    // Replace the line's or the knob's picture; an empty path, a missing picture or another type keeps the old.
    void loadBarTexture(const std::string& path, int32_t textureType);
    void loadSliderTexture(const std::string& path, int32_t textureType);

    void setPercent(int32_t percent);
    int32_t getPercent() const { return percent_; }
    float getLength() const { return length_; }
    engine::Scale9Sprite* getBar() const { return bar_.get(); }
    engine::Sprite* getKnob() const { return knob_.get(); }

    const char* typeName() const override { return "ScrollBar"; }

    ScrollBar() = default;

protected:
    ~ScrollBar() override = default;

private:
    engine::RefPtr<engine::Scale9Sprite> bar_;
    engine::RefPtr<engine::Sprite> knob_;
    int32_t percent_ = 0;
    float length_ = 0;
};

} // namespace reversi::scene::common::parts
