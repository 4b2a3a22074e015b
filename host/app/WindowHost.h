#pragma once
// The window mode's host: a resizable portrait window, sharp at high DPI, whose SDL events become the
// engine's input through the input bridge.
#include <memory>
#include <optional>
#include <string>

#include "app/InputBridge.h"
#include "app/Options.h"
#include "engine/core/Application.h"

namespace app {

class WindowHost : public engine::DisplayHost {
public:
    // Opens the window: `size` in points, or one that fits the display. Null with `problem` set when there
    // is no display or no GL.
    static std::unique_ptr<WindowHost> open(const std::optional<WindowSize>& size, std::string& problem);

    explicit WindowHost(std::unique_ptr<engine::GLContext> context);

    bool pollEvents(engine::Application& application) override;
    void waitForEvents(double seconds) override;

private:
    void updateGeometry();

    InputBridge input_;
    engine::Application* application_ = nullptr;
    bool quit_ = false;
};

} // namespace app
