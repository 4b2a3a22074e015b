#pragma once
// A store of master-backed values loaded by id from the local record files, kept in load order. The quest
// screens fill one as they open and destroy it when they leave.
#include <memory>
#include <vector>

namespace reversi::quest::data {

// `Value` holds its master record as the member `Record Value::*master`; `Store` is the one store of its kind.
template <class Store, class Value, class Record, Record Value::*master>
class LocalStore {
public:
    virtual ~LocalStore() = default;

    static Store* GetInstance() {
        if (!instance_) instance_ = std::make_unique<Store>();
        return instance_.get();
    }
    // Deletes the store and everything it holds; the next GetInstance makes a new one.
    static void Destroy() { instance_.reset(); }

    void Add(std::unique_ptr<Value> value) { values_.push_back(std::move(value)); }
    // Reads the master record of `id`; on success appends a new value holding it.
    bool Load(unsigned id) {
        Record record;
        if (!record.changeDataFromLocalData(id)) return false;
        auto value = std::make_unique<Value>();
        (*value).*master = record;
        values_.push_back(std::move(value));
        return true;
    }
    // Loads in order and stops at the first failure; what was loaded before it stays.
    bool Load(const std::vector<unsigned>& ids) {
        for (unsigned id : ids)
            if (!Load(id)) return false;
        return true;
    }
    const std::vector<std::unique_ptr<Value>>& GetList() const { return values_; }

private:
    inline static std::unique_ptr<Store> instance_;
    std::vector<std::unique_ptr<Value>> values_;
};

} // namespace reversi::quest::data
