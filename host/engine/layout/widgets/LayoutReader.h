#pragma once
// Reads the widget layouts of the content files (JSON): the sheets they list under "texturesPng", then
// the widget tree. A missing file or widget type, malformed or truncated JSON, or a value of the wrong
// kind gives null and one log line.
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace engine::ui {

class Widget;

class LayoutReader {
public:
    // Sprite sheets in "texturesPng" are relative to this folder.
    static constexpr const char* TEXTURE_ROOT = "ui/SYS_UI/";

    // The root widget of the layout at `path` (resolved through the search paths), or null.
    static Widget* createWidgetFromFile(const std::string& path);
    // The same for layout text already in memory; `source` names it in log lines.
    static Widget* createWidgetFromString(std::string_view json, const std::string& source);

    // Loads one sprite sheet (a path below TEXTURE_ROOT) before the widgets are built; by default into the
    // sprite-frame cache.
    using SheetLoader = Callback<void(const std::string& sheetPath)>;
    // Replaces the sheet loader (null restores the default); tests watch the sheets loaded.
    static void setSheetLoader(SheetLoader loader);
};

} // namespace engine::ui
