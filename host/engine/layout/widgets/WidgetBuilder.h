#pragma once
// Builds a widget tree from the JSON objects of a layout file. The first problem met (an unknown type, a
// value of the wrong kind) stops the build; `build` then logs it once and gives null.
#include <optional>
#include <string>

#include <rapidjson/document.h>

#include "engine/core/Types.h"

namespace engine::ui {

class Widget;

// The member `key` of a JSON object, or null.
inline const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* key) {
    return object.HasMember(key) ? &object[key] : nullptr;
}

class WidgetBuilder {
public:
    using Json = rapidjson::Value;

    explicit WidgetBuilder(std::string source) : source_(std::move(source)) {}

    // The widget of `object` with its children, autoreleased; null after one log line.
    Widget* build(const Json& object);

    // Typed reads of an object's member: empty when absent; a member of the wrong kind fails the build.
    std::optional<std::string> text(const Json& object, const char* key);
    std::optional<bool> flag(const Json& object, const char* key);
    std::optional<float> number(const Json& object, const char* key);
    std::optional<int> integer(const Json& object, const char* key);
    std::optional<Vec2> vec2(const Json& object, const char* key);
    std::optional<Size> size(const Json& object, const char* key);
    std::optional<Rect> rect(const Json& object, const char* key);
    std::optional<Color3B> color(const Json& object, const char* key);
    std::optional<Color4B> color4(const Json& object, const char* key);

    // Stops the build with `problem`, unless one was met already.
    void fail(const std::string& problem);
    bool failed() const { return !problem_.empty(); }

private:
    Widget* buildTree(const Json& object);
    Widget* createOfType(const std::string& type, const Json& object);
    void applyCommon(Widget& widget, const Json& object);
    bool addChildren(Widget& widget, const Json& object);
    // Reads an array of `count` numbers into `out`.
    bool numbers(const Json& object, const char* key, float* out, unsigned count);

    std::string source_;
    std::string problem_;
    std::string missingType_;
    std::string path_;
};

// The per-type readers, each filling one widget type's own keys.
Widget* buildLayout(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildButton(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildImageView(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildText(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildTextBMFont(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildLoadingBar(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildSlider(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildListView(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildScrollView(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildPageView(WidgetBuilder& builder, const rapidjson::Value& object);
Widget* buildTextField(WidgetBuilder& builder, const rapidjson::Value& object);

} // namespace engine::ui
