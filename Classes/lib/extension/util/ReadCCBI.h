#pragma once
// The game's way to read a timeline layout (".ccbi") and hear when its timelines finish. Layouts are
// addressed by a directory (with or without the closing "/") and a file name. A callback is made from
// (target, &Class::method) and counts as absent when empty; it runs after every finished run of the
// tree's timelines, never inside the read. Each function gives the root, or null when the file cannot
// be read (logged once by the reader).
#include <string>

#include "engine/layout/timeline/TimelineOwner.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "lib/extension/util/ReadCCBIHelper.h"

namespace lib::extension::util {

// The directory, "/" added unless it is empty or ends with one.
std::string normaliseCCBIDirectory(const std::string& directory);

// A new autoreleased reader rooted at `directory`; the file name is not used.
engine::TimelineReader* createCCBReader(const std::string& directory, const std::string& file);

// Stores the reader in `*outReader` when `keepReader` is true.
engine::Node* readCCBI(const std::string& directory, const std::string& file, CCBICallback callback = nullptr,
                       bool keepReader = false, engine::TimelineReader** outReader = nullptr);
// The same with `data` handed to the callback.
engine::Node* readCCBIND(const std::string& directory, const std::string& file, CCBIDataCallback callback, void* data,
                         bool keepReader = false, engine::TimelineReader** outReader = nullptr);
// Binds the file's members and selectors to `owner`; stores the reader when `outReader` is not null.
engine::Node* readCCBIWithOwner(const std::string& directory, const std::string& file, engine::TimelineOwner* owner,
                                CCBICallback callback, engine::TimelineReader** outReader = nullptr);
// The root takes itself off its parent after its first finished run, having called back first.
engine::Node* readCCBIOnce(const std::string& directory, const std::string& file, CCBICallback callback = nullptr);
engine::Node* readCCBIOnceND(const std::string& directory, const std::string& file, CCBIDataCallback callback,
                             void* data);
// Always stores the tree's manager in `*outManager` (which must not be null), so named timelines can run.
engine::Node* readCCBIWithAnimationManager(const std::string& directory, const std::string& file, CCBICallback callback,
                                           engine::TimelineManager** outManager);

// The guide arrow that points the player at the next thing to touch.
engine::Node* createArrowGuideAnimation();

} // namespace lib::extension::util
