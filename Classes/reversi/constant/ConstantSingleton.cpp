#include "reversi/constant/ConstantSingleton.h"

namespace reversi::constant {

std::unique_ptr<ConstantSingleton> ConstantSingleton::instance_;

ConstantSingleton* ConstantSingleton::GetInstance() {
    if (!instance_) instance_.reset(new ConstantSingleton());
    return instance_.get();
}

void ConstantSingleton::Destroy() { instance_.reset(); }

bool ConstantSingleton::LoadDataById(unsigned id) {
    if (rows_.contains(id)) return true;
    auto row = std::make_unique<lib::orm::MConstMain>();
    if (!row->changeDataFromLocalData(id)) return false;
    rows_.emplace(id, std::move(row));
    return true;
}

const lib::orm::MConstMain* ConstantSingleton::GetMConstMainById(unsigned id) {
    if (!LoadDataById(id)) return nullptr;
    return rows_.at(id).get();
}

} // namespace reversi::constant
