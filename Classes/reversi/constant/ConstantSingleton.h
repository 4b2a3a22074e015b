#pragma once
// The server's tunable constants, read by id from the local master records on first use and kept until
// exit: a changed constant takes effect at the next start.
#include <memory>

#include "lib/orm/MConstMain.h"
#include "reversi/RecordCache.h"

namespace reversi::constant {

// The ids of the constants the game reads.
enum class E_ConstId : unsigned {
    BeatEaseRate0 = 0,
    BeatEaseRate1 = 1,
    BeatEaseRate2 = 2,
    BeatEaseRate3 = 3,
    BeatEaseThreshold0 = 7,
    BeatEaseThreshold1 = 8,
    BeatEaseThreshold2 = 9,
    ShopMonthlyLimit0 = 13,
    ShopMonthlyLimit1 = 14,
    // 19 to 31: technic points per beat type, in thousandths.
    TechnicPointFirst = 19,
    TechnicPointLast = 31,
    BeginnerMissionId = 32,
    InvitationLineText = 38,
    InvitationTwitterText = 39,
    InvitationMailText = 40,
    MissionTweetText = 41,
    ReviewAddress = 43,
    UnitBoxLimit = 46,
    MultiPlayWaitHostCommit = 47,
};

class ConstantSingleton {
public:
    static ConstantSingleton* GetInstance();
    // Deletes the instance and its rows (tests; the next use reads the files again).
    static void Destroy();

    ~ConstantSingleton() { Clear(); }

    // True when the row is cached or could be read now; a row that cannot be read is not cached.
    bool LoadDataById(unsigned id);
    // The row, or null when it is neither cached nor readable.
    const lib::orm::MConstMain* GetMConstMainById(unsigned id);
    const lib::orm::MConstMain* GetMConstMainById(E_ConstId id) { return GetMConstMainById(static_cast<unsigned>(id)); }
    void Clear() { rows_.Clear(); }

private:
    ConstantSingleton() = default;
    static std::unique_ptr<ConstantSingleton> instance_;

    RecordCache<lib::orm::MConstMain> rows_;
};

} // namespace reversi::constant
