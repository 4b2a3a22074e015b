/*
 * Creates the shared row cache on first use and passes lookups to it; rows handed out earlier must
 * not be used after Destroy, which deletes them.
 */
#include "reversi/constant/ConstantSingleton.h"

namespace reversi::constant {

std::unique_ptr<ConstantSingleton> ConstantSingleton::instance_;

ConstantSingleton* ConstantSingleton::GetInstance() {
    if (!instance_) instance_.reset(new ConstantSingleton());
    return instance_.get();
}

void ConstantSingleton::Destroy() { instance_.reset(); }

bool ConstantSingleton::LoadDataById(unsigned id) { return rows_.Load(id); }

const lib::orm::MConstMain* ConstantSingleton::GetMConstMainById(unsigned id) { return rows_.Get(id); }

} // namespace reversi::constant
