/*
 * Turns a list of elements into positioned child labels. Changes to the elements, wrap width,
 * spacing or alignment lead to formatText, which drops the old labels, makes spans with
 * styleElements, lets layoutText break them into lines, sets the node's size and places a label
 * for each run. The style index ties these steps together: it finds the font that measures a run
 * and the element that gives its label font, colour, opacity and tag.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/FontCache.h"
#include "engine/text/TrueTypeText.h"

namespace engine {

namespace {

// A line break placed before any text takes the first text's style.
constexpr std::size_t STYLE_PENDING = std::numeric_limits<std::size_t>::max();

// Rounds to the nearest whole pixel, halves away from zero: 12.5 becomes 13.
int pixelSize(float size) { return static_cast<int>(std::lround(size)); }

// The elements as styled spans, with the text element and font behind each style.
struct Styled {
    std::vector<TextSpan> spans;
    // `styles` and `fonts` grow together and share the style index. The element pointers are
    // borrowed, so the list passed to styleElements must keep its elements alive.
    std::vector<const RichElementText*> styles;
    std::vector<_TTF_Font*> fonts;
};

Styled styleElements(const std::vector<RefPtr<RichElement>>& elements) {
    Styled styled;
    for (const RefPtr<RichElement>& element : elements) {
        if (element->getKind() == RichElement::E_Kind::NewLine) {
            // A break takes the style of the text before it, which gives an empty line that font's
            // height.
            styled.spans.push_back({styled.styles.empty() ? STYLE_PENDING : styled.styles.size() - 1, "\n"});
            continue;
        }
        const auto* text = static_cast<const RichElementText*>(element.get());
        _TTF_Font* font = FontCache::getInstance().font(text->getFontName(), pixelSize(text->getFontSize()));
        // Text without a font is left out of all three lists, so the indices stay aligned.
        if (!font) continue;
        styled.spans.push_back({styled.styles.size(), text->getText()});
        styled.styles.push_back(text);
        styled.fonts.push_back(font);
    }
    // With no usable text at all, style 0 points at nothing; formatText returns on the empty font
    // list before using it.
    for (TextSpan& span : styled.spans)
        if (span.style == STYLE_PENDING) span.style = 0;
    return styled;
}

} // namespace

RichText::RichText() = default;
RichText::~RichText() = default;

RichText* RichText::create() { return makeAutoreleased<RichText>(); }

bool RichText::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    return true;
}

void RichText::pushBackElement(RichElement* element) { insertElement(element, static_cast<int>(elements_.size())); }

void RichText::insertElement(RichElement* element, int index) {
    if (!element) return;
    // A negative index inserts at the front.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(elements_.size())));
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(at), RefPtr<RichElement>(element));
    formatText();
}

void RichText::removeElement(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) return;
    elements_.erase(elements_.begin() + index);
    formatText();
}

void RichText::removeElement(RichElement* element) {
    // An element inserted twice loses only its first occurrence.
    const auto found = std::find(elements_.begin(), elements_.end(), element);
    if (found != elements_.end()) removeElement(static_cast<int>(found - elements_.begin()));
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == ignoreSize_) return;
    ignoreSize_ = ignore;
    formatText();
}

void RichText::setContentSize(const Size& size) {
    // When ignoring, the width is not remembered for wrapping. With an unchanged width, the given
    // height is taken as it is; with a new one, formatText replaces it by the measured height.
    if (ignoreSize_ || size.width == wrapWidth_) {
        Node::setContentSize(size);
        return;
    }
    wrapWidth_ = size.width;
    formatText();
}

void RichText::setVerticalSpace(float space) {
    if (space == verticalSpace_) return;
    verticalSpace_ = space;
    formatText();
}

void RichText::setHorizontalAlignment(E_TextHAlignment alignment) {
    if (alignment == hAlign_) return;
    hAlign_ = alignment;
    formatText();
}

void RichText::formatText() {
    for (const RefPtr<Label>& run : runs_) run->removeFromParent();
    runs_.clear();
    const Styled styled = styleElements(elements_);
    if (styled.fonts.empty()) {
        // Without text the node keeps its wrap width but has no height.
        Node::setContentSize({ignoreSize_ ? 0 : wrapWidth_, 0});
        return;
    }
    const FontMeasure measure(styled.fonts);
    // Without a width yet there is nothing to wrap to.
    const TextBlock block = layoutText(styled.spans, measure, ignoreSize_ ? 0 : std::max(0, pixelSize(wrapWidth_)));
    const float width = ignoreSize_ ? static_cast<float>(block.width) : wrapWidth_;
    // Gaps fall between lines only: three lines with a space of 5 add 10.
    const float gaps = verticalSpace_ * static_cast<float>(block.lines.empty() ? 0 : block.lines.size() - 1);
    const float height = static_cast<float>(block.height) + gaps;
    Node::setContentSize({width, height});
    float top = 0;
    for (const TextLine& line : block.lines) {
        const int left = alignedOffset(hAlign_, pixelSize(width), line.width);
        for (const TextRun& run : line.runs) {
            const RichElementText& element = *styled.styles[run.style];
            Label* label = Label::createWithTTF(run.text, element.getFontName(), element.getFontSize());
            // A label that cannot be made leaves its place empty, since the other runs already
            // have their positions from the layout.
            if (!label) continue;
            label->setAnchorPoint({0, 0});
            label->setColor(element.getColor());
            label->setOpacity(element.getOpacity());
            label->setTag(element.getTag());
            // Puts runs of different fonts on one baseline: in a line with ascent 20, a run with
            // ascent 14 starts 6 lower.
            const float runTop = top + static_cast<float>(line.ascent - measure.ascent(run.style));
            // Lines are counted downwards but nodes upwards from the label's bottom left corner:
            // height 60, runTop 6 and a label 18 high give y 36.
            label->setPosition(static_cast<float>(left + run.x), height - runTop - label->getContentSize().height);
            addChild(label);
            runs_.emplace_back(label);
        }
        top += static_cast<float>(line.height) + verticalSpace_;
    }
}

} // namespace engine
