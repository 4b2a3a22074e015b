/*
 * Makes one drawing node from its JSON description, choosing a factory function by the type's
 * name. The factories read their keys through the json helpers and supply defaults for missing
 * ones. A value of the wrong shape throws FieldError, which TimelineReader catches to reject the
 * file, whereas a sprite, label or scale-9 picture that fails to load is replaced by an empty
 * node.
 */
#include "engine/layout/timeline/TimelineNodeTypes.h"

#include <fmt/format.h>

#include "engine/layout/timeline/JsonFields.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace engine::timeline {

namespace {

using json::FieldError;

constexpr int OPACITY_MAX = 255;
constexpr float DEFAULT_FONT_SIZE = 24;

Sprite* createSprite(const rapidjson::Value& description) {
    const std::string image = json::text(description, "image");
    // Without an image name no load is tried, and the sprite starts out empty.
    Sprite* sprite = image.empty() ? nullptr : Sprite::createWithImage(image);
    if (!sprite) sprite = Sprite::create();
    if (const rapidjson::Value* blend = json::find(description, "blend")) {
        // The size is tested before the elements are indexed, and both must be unsigned integers:
        // [770, 771] passes, while [-1, 771] or a single number throws.
        if (!blend->IsArray() || blend->Size() != 2 || !(*blend)[0].IsUint() || !(*blend)[1].IsUint())
            throw FieldError("'blend' should be [source, destination] GL factors");
        sprite->setBlendFunc({(*blend)[0].GetUint(), (*blend)[1].GetUint()});
    }
    sprite->setFlippedX(json::flag(description, "flipX", false));
    sprite->setFlippedY(json::flag(description, "flipY", false));
    return sprite;
}

E_TextHAlignment hAlignNamed(const std::string& name) {
    if (name == "left") return E_TextHAlignment::Left;
    if (name == "center") return E_TextHAlignment::Center;
    if (name == "right") return E_TextHAlignment::Right;
    // Only a missing key means left, through the default in createLabel; a misspelt name is an
    // error.
    throw FieldError(fmt::format("unknown hAlign '{}'", name));
}

void applyOutline(Label& label, const rapidjson::Value& description) {
    const rapidjson::Value* outline = json::find(description, "outline");
    // The key's presence turns the outline on; its colour and size fall back to black and 1 when
    // left out.
    if (!outline) return;
    const Color3B color = json::color(*outline, "color", colors::Black);
    label.enableOutline(toColor4B(color, OPACITY_MAX), json::integer(*outline, "size", 1));
}

Label* createLabel(const rapidjson::Value& description) {
    const Vec2 area = json::pair(description, "areaSize", {0, 0});
    Label* label = Label::createWithTTF(json::text(description, "text"), json::text(description, "fontName"),
                                        json::number(description, "fontSize", DEFAULT_FONT_SIZE), {area.x, area.y},
                                        hAlignNamed(json::text(description, "hAlign", "left")));
    if (!label) label = Label::create();
    applyOutline(*label, description);
    return label;
}

Label* createBitmapLabel(const rapidjson::Value& description) {
    Label* label = Label::createWithBMFont(json::text(description, "fntFile"), json::text(description, "text"));
    return label ? label : Label::create();
}

Node* createLayerColor(const rapidjson::Value& description) {
    const Vec2 size = json::pair(description, "size", {0, 0});
    const Color3B color = json::color(description, "color", colors::White);
    const int opacity = json::integer(description, "opacity", OPACITY_MAX);
    // Clamped before narrowing to a byte, where 300 would wrap to 44 and -1 to 255; they become
    // 255 and 0 instead.
    return LayerColor::create(toColor4B(color, static_cast<uint8_t>(std::clamp(opacity, 0, OPACITY_MAX))), size.x,
                              size.y);
}

Node* createScale9(const rapidjson::Value& description) {
    // Stays default-constructed when the file gives no capInsets.
    Rect insets;
    if (const rapidjson::Value* caps = json::find(description, "capInsets")) {
        if (!caps->IsArray() || caps->Size() != 4) throw FieldError("'capInsets' should be [x, y, w, h]");
        float v[4];
        for (rapidjson::SizeType i = 0; i < 4; ++i) v[i] = json::asNumber((*caps)[i], "capInsets");
        // The first two numbers are the origin and the last two the size: [10, 12, 20, 24] gives a
        // rectangle at (10, 12), 20 wide and 24 high.
        insets = {{v[0], v[1]}, {v[2], v[3]}};
    }
    Scale9Sprite* sprite = Scale9Sprite::create(json::text(description, "image"), insets);
    return sprite ? sprite : Scale9Sprite::create();
}

} // namespace

Node* createDrawingNode(const std::string& type, const rapidjson::Value& description) {
    if (type == "Sprite") return createSprite(description);
    if (type == "Label") return createLabel(description);
    if (type == "LabelBMFont") return createBitmapLabel(description);
    if (type == "LayerColor") return createLayerColor(description);
    if (type == "Scale9") return createScale9(description);
    // Null tells the caller that the type is not a drawing type, which differs from a failed load.
    // Names are compared case-sensitively.
    return nullptr;
}

} // namespace engine::timeline
