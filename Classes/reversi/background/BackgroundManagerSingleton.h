#pragma once
// The menu background: an animated picture, kept across screens, rebuilt only when another directory or
// another parent asks for it. One instance for the run. Main thread only.
#include <string>

#include "engine/core/RefPtr.h"

namespace engine {
class Node;
}

namespace reversi::background {

class BackgroundManagerSingleton {
public:
    static constexpr const char* PROPERTY_FILE = "file.plist";
    static constexpr const char* COUNT_KEY = "ccbi_num";
    static constexpr const char* ANIMATION_FOLDER = "Published-iOS/";
    // This directory's animations stand on the left edge at mid-height.
    static constexpr const char* UNIT_DETAIL_DIRECTORY = "ui/background/unit_detail/";

    static BackgroundManagerSingleton* GetInstance();

    bool IsRequiredChangingBackground(engine::Node* parent, const std::string& directory) const;
    // Builds the background of `directory` under `parent` at `zOrder`, unless it already stands there.
    void AddBackground(engine::Node* parent, const std::string& directory, int zOrder);
    // Takes the background off its parent and drops the pictures no longer used.
    void ReleaseBackground();

    engine::Node* getBackground() const { return background_.get(); }
    const std::string& getDirectory() const { return directory_; }

    // A new node with the animations "Published-iOS/1.ccbi" ... "N.ccbi" of `directory`, N being the count
    // in its property list (0 allowed).
    static engine::Node* createAnimationNode(const std::string& directory);

private:
    engine::WeakPtr<engine::Node> background_;
    std::string directory_;
};

} // namespace reversi::background
