#pragma once
// The battle's cache of gimmick master records by id, read from the local master records. It belongs to one
// board at a time: emptied by Destroy at every board and floor change and when the battle ends.
#include "lib/Noncopyable.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace reversi::battle::gimmick::data::master {

class ControllerSingleton : public lib::Noncopyable {
public:
    static ControllerSingleton* GetInstance();

    // The cached record or null.
    Gimmick* Get(int32_t id) const;
    // True when cached; otherwise reads the record of that id from the local master records and caches it;
    // false, caching nothing, when it cannot be read.
    bool Load(int32_t id);
    // Caches the record under its id and gives back that id; 0, dropping the record, when the id is taken.
    uint32_t AddManually(std::unique_ptr<Gimmick> record);
    // Caches the record under its id, replacing what was there; a replaced record lives on until Destroy,
    // since placed gimmicks may still point at it.
    void SetGimmick(std::unique_ptr<Gimmick> record);
    // The cached ids without obstacles and with only the first treasure met, sorted and unique.
    std::vector<uint32_t> GetUniqueGimmickMainIdList() const;
    // Deletes every record.
    void Destroy();

private:
    ControllerSingleton() = default;

    static std::unique_ptr<ControllerSingleton> instance;
    std::map<int32_t, std::unique_ptr<Gimmick>> records;
    std::vector<std::unique_ptr<Gimmick>> replaced;
};

} // namespace reversi::battle::gimmick::data::master
