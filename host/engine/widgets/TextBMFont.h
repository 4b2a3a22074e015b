#pragma once
// A text widget drawn with a bitmap font.
#include <string>

#include "engine/text/Label.h"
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

    // The bitmap-font label, null until a font file was read.
    Node* getVirtualRenderer() override { return label_.get(); }
    const char* typeName() const override { return "TextBMFont"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    static constexpr int LABEL_Z = -1;
    void layoutLabel();

    RefPtr<Label> label_;
    std::string fntFile_;
    std::string text_;
};

} // namespace engine::ui
