#pragma once
// A lazily filled cache of master records by id, read one at a time from the local record files and kept
// until cleared. A record that cannot be read (or that its preparation refuses) is not kept, so a later
// request reads the file again.
#include <map>
#include <memory>

namespace reversi {

template <class Record>
class RecordCache {
public:
    // `prepare(record)` runs on a record just read, before it is kept; false refuses it.
    template <class Prepare>
    bool Load(unsigned id, Prepare prepare) {
        if (rows_.contains(id)) return true;
        auto record = std::make_unique<Record>();
        if (!record->changeDataFromLocalData(id) || !prepare(*record)) return false;
        rows_.emplace(id, std::move(record));
        return true;
    }
    bool Load(unsigned id) {
        return Load(id, [](Record&) { return true; });
    }
    // The cached record, without reading.
    Record* Find(unsigned id) const {
        const auto found = rows_.find(id);
        return found == rows_.end() ? nullptr : found->second.get();
    }
    // Loads when needed; null when the record cannot be read.
    Record* Get(unsigned id) { return Load(id) ? Find(id) : nullptr; }
    void Clear() { rows_.clear(); }

private:
    std::map<unsigned, std::unique_ptr<Record>> rows_;
};

} // namespace reversi
