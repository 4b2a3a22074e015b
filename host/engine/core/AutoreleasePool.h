#pragma once
#include <vector>

namespace engine {

class Ref;

// Holds one reference of each object handed to it and drops them all at `clear()`, which the director
// calls at the end of every frame. Objects created while clearing wait for the next clear.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

} // namespace engine
