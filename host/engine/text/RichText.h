#pragma once
// Text in several colours and fonts laid out together: elements follow each other on shared lines and
// wrap as one text. Each stretch that lands on a line becomes a child label, tagged like its element.
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/text/RichElement.h"
#include "engine/text/TextAlignment.h"

namespace engine {

class RichText : public Node {
public:
    static RichText* create();
    bool init() override;

    void pushBackElement(RichElement* element);
    // At `index` (clamped to the end).
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    void removeElement(RichElement* element);
    const std::vector<RefPtr<RichElement>>& getElements() const { return elements_; }

    // Ignoring (the default), the text runs on one line as wide as it is; otherwise it wraps to the width
    // set with setContentSize, and its height is measured.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;
    // Extra room between lines, in points.
    void setVerticalSpace(float space);
    void setHorizontalAlignment(E_TextHAlignment alignment);

    // Lays the elements out again; every change does it already.
    void formatText();
    // The child labels, in reading order.
    const std::vector<RefPtr<Label>>& getRunLabels() const { return runs_; }

    const char* typeName() const override { return "RichText"; }

    RichText();

protected:
    ~RichText() override;

private:
    std::vector<RefPtr<RichElement>> elements_;
    std::vector<RefPtr<Label>> runs_;
    bool ignoreSize_ = true;
    float wrapWidth_ = 0;
    float verticalSpace_ = 0;
    E_TextHAlignment hAlign_ = E_TextHAlignment::Left;
};

} // namespace engine
