#pragma once
// A loaded background animation: its text as the player reads it (each part's picture already placed in
// the image directory) and the table of the pictures it uses, in order of first use.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"

namespace lib::extension::ss {

class SSData : public engine::Ref {
public:
    // Null and one log line when `json` is malformed. `imagePath` turns a picture name into its path.
    static SSData* create(const std::string& json, const std::string& source,
                          std::string (*imagePath)(const std::string& name, const std::string& directory),
                          const std::string& imageDirectory);
    bool init(const std::string& json, const std::string& source,
              std::string (*imagePath)(const std::string& name, const std::string& directory),
              const std::string& imageDirectory);

    const std::string& getText() const { return text_; }
    const std::string& getSource() const { return source_; }
    // The pictures' names as the file gives them, each once, in order of first use.
    const std::vector<std::string>& getImageNames() const { return imageNames_; }
    struct PartImage {
        std::string part;
        int image; // index in the picture table
    };
    // Every part that shows a picture, with that picture's index.
    const std::vector<PartImage>& getPartImages() const { return partImages_; }

    SSData() = default;

protected:
    ~SSData() override = default;

private:
    std::string text_;
    std::string source_;
    std::vector<std::string> imageNames_;
    std::vector<PartImage> partImages_;
};

} // namespace lib::extension::ss
