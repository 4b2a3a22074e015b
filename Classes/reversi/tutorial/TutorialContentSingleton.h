#pragma once
// The table of the menu tutorials' picture pages, built in once on first use; the tutorial dialog looks a page
// up by its tutorial id and page number.
#include "reversi/tutorial/TutorialContent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace reversi::tutorial {

class TutorialContentSingleton {
public:
    static TutorialContentSingleton* GetInstance();
    ~TutorialContentSingleton() { Clear(); }

    // The first page with both numbers; null when the table lacks the pair.
    const TutorialContent* GetTutorialContent(uint32_t contentId, uint32_t page) const;
    // Replaces the table with the built-in pages; always true.
    bool LoadTutorialContent();
    void Clear() { contents.clear(); }
    const std::vector<TutorialContent>& GetContents() const { return contents; }

private:
    TutorialContentSingleton() { LoadTutorialContent(); }

    static std::unique_ptr<TutorialContentSingleton> instance;
    std::vector<TutorialContent> contents;
};

} // namespace reversi::tutorial
