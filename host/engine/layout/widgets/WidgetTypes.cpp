// The keys of each widget type in a layout file.
#include <algorithm>

#include "engine/layout/widgets/WidgetBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "engine/widgets/TextField.h"

namespace engine::ui {

namespace {

using Json = rapidjson::Value;
constexpr int OPACITY_MAX = 255;

// One of `names` picked by text; fails the build on another text.
template <class E, std::size_t N>
std::optional<E> choice(WidgetBuilder& builder, const Json& object, const char* key,
                        const std::pair<const char*, E> (&names)[N]) {
    auto value = builder.text(object, key);
    if (!value) return std::nullopt;
    for (const auto& [name, choice] : names)
        if (*value == name) return choice;
    builder.fail(std::string("\"") + key + "\" has the unknown value \"" + *value + "\"");
    return std::nullopt;
}

struct Outline {
    Color4B color;
    int size = 0;
};

std::optional<Outline> outline(WidgetBuilder& builder, const Json& object) {
    const rapidjson::Value* found = memberOf(object, "outline");
    if (!found) return std::nullopt;
    if (!found->IsObject()) {
        builder.fail("\"outline\" is not an object");
        return std::nullopt;
    }
    Outline result;
    if (auto color = builder.color4(*found, "color")) result.color = *color;
    if (auto size = builder.integer(*found, "size")) result.size = *size;
    return result;
}

// The view size first, so that an inner size is measured against it.
void applyScrollKeys(WidgetBuilder& builder, const Json& object, ScrollView& view) {
    constexpr std::pair<const char*, E_ScrollDirection> directions[] = {{"vertical", E_ScrollDirection::Vertical},
                                                                        {"horizontal", E_ScrollDirection::Horizontal},
                                                                        {"both", E_ScrollDirection::Both}};
    if (auto value = choice(builder, object, "direction", directions)) view.setDirection(*value);
    if (auto value = builder.size(object, "size")) view.setContentSize(*value);
    if (auto value = builder.size(object, "innerSize")) view.setInnerContainerSize(*value);
    if (auto value = builder.flag(object, "bounce")) view.setBounceEnabled(*value);
}

} // namespace

Widget* buildLayout(WidgetBuilder& builder, const Json& object) {
    Layout* layout = Layout::create();
    if (auto value = builder.color(object, "backgroundColor")) {
        layout->setBackGroundColorType(E_BackGroundColorType::Solid);
        layout->setBackGroundColor(*value);
    }
    if (auto value = builder.integer(object, "backgroundOpacity"))
        layout->setBackGroundColorOpacity(static_cast<uint8_t>(std::clamp(*value, 0, OPACITY_MAX)));
    if (auto value = builder.flag(object, "scale9")) layout->setBackGroundImageScale9Enabled(*value);
    if (auto value = builder.rect(object, "capInsets")) layout->setBackGroundImageCapInsets(*value);
    if (auto value = builder.text(object, "backgroundImage")) layout->setBackGroundImage(*value);
    if (auto value = builder.flag(object, "clipping")) layout->setClippingEnabled(*value);
    return layout;
}

Widget* buildButton(WidgetBuilder& builder, const Json& object) {
    Button* button = Button::create();
    if (auto value = builder.flag(object, "scale9")) button->setScale9Enabled(*value);
    if (auto value = builder.rect(object, "capInsets")) button->setCapInsets(*value);
    button->loadTextures(builder.text(object, "normal").value_or(""), builder.text(object, "pressed").value_or(""),
                         builder.text(object, "disabled").value_or(""));
    if (auto value = builder.text(object, "text")) button->setTitleText(*value);
    if (auto value = builder.text(object, "fontName")) button->setTitleFontName(*value);
    if (auto value = builder.number(object, "fontSize")) button->setTitleFontSize(*value);
    if (auto value = builder.color(object, "textColor")) button->setTitleColor(*value);
    if (auto value = outline(builder, object)) button->enableTitleOutline(value->color, value->size);
    return button;
}

Widget* buildImageView(WidgetBuilder& builder, const Json& object) {
    ImageView* image = ImageView::create();
    if (auto value = builder.flag(object, "scale9")) image->setScale9Enabled(*value);
    if (auto value = builder.rect(object, "capInsets")) image->setCapInsets(*value);
    if (auto value = builder.text(object, "image")) image->loadTexture(*value);
    return image;
}

Widget* buildText(WidgetBuilder& builder, const Json& object) {
    constexpr std::pair<const char*, E_TextHAlignment> horizontal[] = {
        {"left", E_TextHAlignment::Left}, {"center", E_TextHAlignment::Center}, {"right", E_TextHAlignment::Right}};
    constexpr std::pair<const char*, E_TextVAlignment> vertical[] = {
        {"top", E_TextVAlignment::Top}, {"center", E_TextVAlignment::Center}, {"bottom", E_TextVAlignment::Bottom}};
    Text* text = Text::create();
    if (auto value = builder.text(object, "fontName")) text->setFontName(*value);
    if (auto value = builder.number(object, "fontSize")) text->setFontSize(*value);
    if (auto value = choice(builder, object, "hAlign", horizontal)) text->setTextHorizontalAlignment(*value);
    if (auto value = choice(builder, object, "vAlign", vertical)) text->setTextVerticalAlignment(*value);
    if (auto value = builder.size(object, "areaSize")) text->setTextAreaSize(*value);
    if (auto value = outline(builder, object)) text->enableOutline(value->color, value->size);
    if (auto value = builder.text(object, "text")) text->setText(*value);
    return text;
}

Widget* buildTextBMFont(WidgetBuilder& builder, const Json& object) {
    TextBMFont* label = TextBMFont::create();
    if (auto value = builder.text(object, "fntFile")) label->setFntFile(*value);
    if (auto value = builder.text(object, "text")) label->setText(*value);
    return label;
}

Widget* buildLoadingBar(WidgetBuilder& builder, const Json& object) {
    constexpr std::pair<const char*, E_LoadingBarDirection> directions[] = {{"left", E_LoadingBarDirection::Left},
                                                                            {"right", E_LoadingBarDirection::Right}};
    LoadingBar* bar = LoadingBar::create();
    if (auto value = builder.flag(object, "scale9")) bar->setScale9Enabled(*value);
    if (auto value = builder.rect(object, "capInsets")) bar->setCapInsets(*value);
    if (auto value = builder.text(object, "image")) bar->loadTexture(*value);
    if (auto value = choice(builder, object, "direction", directions)) bar->setDirection(*value);
    if (auto value = builder.number(object, "percent")) bar->setPercent(*value);
    return bar;
}

Widget* buildSlider(WidgetBuilder& builder, const Json& object) {
    Slider* slider = Slider::create();
    if (auto value = builder.flag(object, "scale9")) slider->setScale9Enabled(*value);
    if (auto value = builder.rect(object, "capInsets")) slider->setCapInsets(*value);
    if (auto value = builder.text(object, "bar")) slider->loadBarTexture(*value);
    if (auto value = builder.text(object, "progressBar")) slider->loadProgressBarTexture(*value);
    slider->loadSlidBallTextures(builder.text(object, "ballNormal").value_or(""),
                                 builder.text(object, "ballPressed").value_or(""),
                                 builder.text(object, "ballDisabled").value_or(""));
    if (auto value = builder.integer(object, "percent")) slider->setPercent(*value);
    return slider;
}

Widget* buildListView(WidgetBuilder& builder, const Json& object) {
    constexpr std::pair<const char*, E_ListViewGravity> gravities[] = {
        {"left", E_ListViewGravity::Left},
        {"right", E_ListViewGravity::Right},
        {"center", E_ListViewGravity::CenterHorizontal},
        {"top", E_ListViewGravity::Top},
        {"bottom", E_ListViewGravity::Bottom},
        {"centerVertical", E_ListViewGravity::CenterVertical}};
    ListView* list = ListView::create();
    applyScrollKeys(builder, object, *list);
    if (auto value = builder.number(object, "itemMargin")) list->setItemsMargin(*value);
    if (auto value = choice(builder, object, "gravity", gravities)) list->setGravity(*value);
    return list;
}

Widget* buildScrollView(WidgetBuilder& builder, const Json& object) {
    ScrollView* view = ScrollView::create();
    applyScrollKeys(builder, object, *view);
    return view;
}

Widget* buildPageView(WidgetBuilder&, const Json&) { return PageView::create(); }

Widget* buildTextField(WidgetBuilder& builder, const Json& object) {
    TextField* field = TextField::create();
    if (auto value = builder.integer(object, "maxLength")) {
        if (*value < 0) builder.fail("\"maxLength\" is negative");
        field->setMaxLength(static_cast<std::size_t>(std::max(*value, 0)));
    }
    if (auto value = builder.text(object, "placeholder")) field->setPlaceHolder(*value);
    if (auto value = builder.text(object, "fontName")) field->setFontName(*value);
    if (auto value = builder.number(object, "fontSize")) field->setFontSize(*value);
    if (auto value = builder.flag(object, "password")) field->setPasswordEnabled(*value);
    if (auto value = builder.text(object, "text")) field->setText(*value);
    return field;
}

} // namespace engine::ui
