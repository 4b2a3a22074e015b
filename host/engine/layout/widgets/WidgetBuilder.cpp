#include "engine/layout/widgets/WidgetBuilder.h"

#include "engine/core/Log.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"

namespace engine::ui {

namespace {

using Builder = Widget* (*)(WidgetBuilder&, const rapidjson::Value&);

struct TypeEntry {
    const char* name;
    Builder build;
};

constexpr TypeEntry WIDGET_TYPES[] = {
    {"Layout", buildLayout},     {"Button", buildButton},         {"ImageView", buildImageView},
    {"Text", buildText},         {"TextBMFont", buildTextBMFont}, {"LoadingBar", buildLoadingBar},
    {"Slider", buildSlider},     {"ListView", buildListView},     {"ScrollView", buildScrollView},
    {"PageView", buildPageView}, {"TextField", buildTextField},
};

constexpr int CHANNEL_MAX = 255;

} // namespace

Widget* WidgetBuilder::build(const Json& object) {
    Widget* root = buildTree(object);
    if (!failed()) return root;
    // An unknown type is a miss that journey tests count; everything else is plain bad input.
    if (!missingType_.empty())
        log::missing("widget type", fmt::format("{} (layout {}: {})", missingType_, source_, problem_));
    else
        log::error("layout {}: {}", source_, problem_);
    return nullptr;
}

void WidgetBuilder::fail(const std::string& problem) {
    if (failed()) return;
    problem_ = path_.empty() ? problem : path_ + ": " + problem;
}

Widget* WidgetBuilder::buildTree(const Json& object) {
    if (!object.IsObject()) {
        fail("a widget is not an object");
        return nullptr;
    }
    const std::string outer = path_;
    const auto name = text(object, "name");
    const auto type = text(object, "type");
    path_ += (path_.empty() ? "" : " > ") + (name && !name->empty() ? *name : type.value_or("?"));
    Widget* widget = nullptr;
    if (!type && !failed())
        fail("a widget has no \"type\"");
    else if (type)
        widget = createOfType(*type, object);
    if (widget && !failed()) applyCommon(*widget, object);
    if (widget && !failed()) addChildren(*widget, object);
    path_ = outer;
    return failed() ? nullptr : widget;
}

Widget* WidgetBuilder::createOfType(const std::string& type, const Json& object) {
    for (const TypeEntry& entry : WIDGET_TYPES)
        if (type == entry.name) return entry.build(*this, object);
    if (!failed()) missingType_ = type;
    fail("unknown widget type \"" + type + "\"");
    return nullptr;
}

void WidgetBuilder::applyCommon(Widget& widget, const Json& object) {
    if (auto value = text(object, "name")) widget.setName(*value);
    if (auto value = integer(object, "tag")) widget.setTag(*value);
    if (auto value = vec2(object, "anchor")) widget.setAnchorPoint(*value);
    if (auto value = size(object, "size")) widget.setContentSize(*value);
    if (auto value = vec2(object, "position")) widget.setPosition(*value);
    if (auto value = vec2(object, "scale")) {
        widget.setScaleX(value->x);
        widget.setScaleY(value->y);
    }
    if (auto value = number(object, "rotation")) widget.setRotation(*value);
    if (auto value = integer(object, "z")) widget.setLocalZOrder(*value);
    if (auto value = flag(object, "visible")) widget.setVisible(*value);
    if (auto value = flag(object, "touchEnabled")) widget.setTouchEnabled(*value);
    if (auto value = flag(object, "enabled")) widget.setEnabled(*value);
    if (auto value = flag(object, "bright")) widget.setBright(*value);
    if (auto value = integer(object, "opacity")) {
        if (*value < 0 || *value > CHANNEL_MAX) fail("\"opacity\" is not within 0-255");
        widget.setOpacity(static_cast<uint8_t>(*value));
    }
    if (auto value = color(object, "color")) widget.setColor(*value);
}

bool WidgetBuilder::addChildren(Widget& widget, const Json& object) {
    const rapidjson::Value* found = memberOf(object, "children");
    if (!found) return true;
    if (!found->IsArray()) {
        fail("\"children\" is not a list");
        return false;
    }
    auto* list = dynamic_cast<ListView*>(&widget);
    auto* pages = dynamic_cast<PageView*>(&widget);
    for (const auto& entry : found->GetArray()) {
        Widget* child = buildTree(entry);
        if (!child) return false;
        if (list) {
            list->pushBackCustomItem(child);
        } else if (pages) {
            auto* page = dynamic_cast<Layout*>(child);
            if (!page || dynamic_cast<ScrollView*>(child) || dynamic_cast<PageView*>(child)) {
                fail("a page of a PageView is not a Layout");
                return false;
            }
            pages->addPage(page);
        } else {
            widget.addChild(child, child->getLocalZOrder());
        }
    }
    return true;
}

// ---- typed members ----

std::optional<std::string> WidgetBuilder::text(const Json& object, const char* key) {
    const rapidjson::Value* found = memberOf(object, key);
    if (!found) return std::nullopt;
    if (!found->IsString()) {
        fail(std::string("\"") + key + "\" is not a text");
        return std::nullopt;
    }
    return std::string(found->GetString(), found->GetStringLength());
}

std::optional<bool> WidgetBuilder::flag(const Json& object, const char* key) {
    const rapidjson::Value* found = memberOf(object, key);
    if (!found) return std::nullopt;
    if (!found->IsBool()) {
        fail(std::string("\"") + key + "\" is not true or false");
        return std::nullopt;
    }
    return found->GetBool();
}

std::optional<float> WidgetBuilder::number(const Json& object, const char* key) {
    const rapidjson::Value* found = memberOf(object, key);
    if (!found) return std::nullopt;
    if (!found->IsNumber()) {
        fail(std::string("\"") + key + "\" is not a number");
        return std::nullopt;
    }
    return static_cast<float>(found->GetDouble());
}

std::optional<int> WidgetBuilder::integer(const Json& object, const char* key) {
    const rapidjson::Value* found = memberOf(object, key);
    if (!found) return std::nullopt;
    if (!found->IsInt()) {
        fail(std::string("\"") + key + "\" is not a whole number");
        return std::nullopt;
    }
    return found->GetInt();
}

bool WidgetBuilder::numbers(const Json& object, const char* key, float* out, unsigned count) {
    const rapidjson::Value* found = memberOf(object, key);
    if (!found) return false;
    const Json& value = *found;
    bool good = value.IsArray() && value.Size() == count;
    for (unsigned i = 0; good && i < count; ++i) good = value[i].IsNumber();
    if (!good) {
        fail(std::string("\"") + key + "\" is not a list of " + std::to_string(count) + " numbers");
        return false;
    }
    for (unsigned i = 0; i < count; ++i) out[i] = static_cast<float>(value[i].GetDouble());
    return true;
}

std::optional<Vec2> WidgetBuilder::vec2(const Json& object, const char* key) {
    float v[2];
    if (!numbers(object, key, v, 2)) return std::nullopt;
    return Vec2{v[0], v[1]};
}

std::optional<Size> WidgetBuilder::size(const Json& object, const char* key) {
    float v[2];
    if (!numbers(object, key, v, 2)) return std::nullopt;
    if (v[0] < 0 || v[1] < 0) {
        fail(std::string("\"") + key + "\" is negative");
        return std::nullopt;
    }
    return Size{v[0], v[1]};
}

std::optional<Rect> WidgetBuilder::rect(const Json& object, const char* key) {
    float v[4];
    if (!numbers(object, key, v, 4)) return std::nullopt;
    return Rect{{v[0], v[1]}, {v[2], v[3]}};
}

std::optional<Color4B> WidgetBuilder::color4(const Json& object, const char* key) {
    const rapidjson::Value* found = memberOf(object, key);
    if (!found) return std::nullopt;
    const Json& value = *found;
    bool good = value.IsArray() && (value.Size() == 3 || value.Size() == 4);
    for (unsigned i = 0; good && i < value.Size(); ++i)
        good = value[i].IsInt() && value[i].GetInt() >= 0 && value[i].GetInt() <= CHANNEL_MAX;
    if (!good) {
        fail(std::string("\"") + key + "\" is not a colour of 3 or 4 channels 0-255");
        return std::nullopt;
    }
    auto channel = [&value](unsigned i) { return static_cast<uint8_t>(value[i].GetInt()); };
    return Color4B{channel(0), channel(1), channel(2), value.Size() == 4 ? channel(3) : uint8_t{CHANNEL_MAX}};
}

std::optional<Color3B> WidgetBuilder::color(const Json& object, const char* key) {
    auto value = color4(object, key);
    if (!value) return std::nullopt;
    return Color3B{value->r, value->g, value->b};
}

} // namespace engine::ui
