#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows: as large as the design resolution, anchored in its centre.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    // Transitions are scenes too; while one runs, touches are off.
    virtual bool isTransition() const { return false; }
    const char* typeName() const override { return "Scene"; }
};

} // namespace engine
