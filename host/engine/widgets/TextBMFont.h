#pragma once
// A text widget drawn with a bitmap font.
#include <string>

#include "engine/widgets/Widget.h"

namespace engine::ui {

class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile);

    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setText(const std::string& text);
    const std::string& getStringValue() const { return text_; }

    const char* typeName() const override { return "TextBMFont"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    // TODO(seam): drawn by a BMFont label once text's labels land.
    std::string fntFile_;
    std::string text_;
};

} // namespace engine::ui
