#pragma once
// What nodes draw through. The GL renderer batches; a recording renderer serves tests.
#include "engine/core/Types.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const Color4F& clear) = 0;
    virtual void endFrame() = 0;
};

} // namespace engine
