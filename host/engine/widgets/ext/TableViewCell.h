#pragma once
// A cell of a table view: a node that knows which row it shows, and is reused for other rows once it
// scrolls out of sight.
#include "engine/scene/Node.h"

namespace engine::ext {

class TableViewCell : public Node {
public:
    static constexpr int INVALID_INDEX = -1;

    static TableViewCell* create() { return makeAutoreleased<TableViewCell>(); }

    int getIdx() const { return idx_; }
    void setIdx(int idx) { idx_ = idx; }
    // Forgets the row before reuse.
    void reset() { idx_ = INVALID_INDEX; }
    const char* typeName() const override { return "TableViewCell"; }

private:
    int idx_ = INVALID_INDEX;
};

} // namespace engine::ext
