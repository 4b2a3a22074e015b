#pragma once
// The picture files of each page of a paging view, so that a screen can load a page's textures when it
// comes near and drop them when it leaves.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace lib::extension::view {

class PageViewObserver : public engine::Ref {
public:
    static PageViewObserver* create();
    bool init() { return true; }

    // Stores the paths of `page`; an empty list is ignored.
    void setImagePaths(unsigned page, const std::vector<std::string>& paths);
    const std::vector<std::string>* getImagePaths(unsigned page) const;
    // Asks the texture cache to load every path in the background; false for an empty list.
    bool asyncLoadPageImages(const std::vector<std::string>& paths);
    void onFinishedAddImageAsync(engine::Texture2D* texture);
    // Loads the page's pictures in the background, when it has any.
    void addPageTextures(unsigned page);
    // Drops the page's pictures from the texture cache.
    void removePageTextures(unsigned page);
    // Pictures are not turned; kept for the screens that call it.
    void rotatePageImage(unsigned page);
    void printAllPageTexture() const;

protected:
    ~PageViewObserver() override = default;

private:
    std::map<unsigned, std::vector<std::string>> pages_;
};

} // namespace lib::extension::view
