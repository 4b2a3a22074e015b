#pragma once
// The pictures of one animation, in the order of its picture table, so that part i shows picture i.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "lib/extension/ss/SSData.h"

namespace lib::extension::ss {

class SSImageList : public engine::Ref {
public:
    using PathGenerator = std::string (*)(const std::string& name, const std::string& directory);
    // The rule from a picture name to its path: the directory followed by the name.
    static PathGenerator s_generator;
    static std::string defaultPath(const std::string& name, const std::string& directory);

    // The pictures of `data` with the first drawn with `overlay` over it; null when that fails.
    static SSImageList* createWithDynamicReplace(SSData* data, const std::string& imageDirectory,
                                                 engine::Node* overlay);
    bool initWithDynamicReplace(SSData* data, const std::string& imageDirectory, engine::Node* overlay);

    // Appends the picture `name`. A missing picture is logged and stands as a blank, so later indices
    // keep their places.
    void addTexture(const std::string& name, const std::string& imageDirectory);
    // Appends the picture `name` with `overlay` drawn over it; the plain picture when that cannot be made.
    void addTextureWithDynamicReplace(const std::string& name, const std::string& imageDirectory,
                                      engine::Node* overlay);
    void removeAll() { textures_.clear(); }

    std::size_t size() const { return textures_.size(); }
    engine::Texture2D* getTexture(std::size_t index) const;

    bool init() { return true; }
    SSImageList() = default;

protected:
    ~SSImageList() override = default;

private:
    std::vector<engine::RefPtr<engine::Texture2D>> textures_;
};

} // namespace lib::extension::ss
