#pragma once
// The player-level master records a result screen needs, by level. The screen destroys the table when
// it closes; the next use starts empty.
#include <map>
#include <memory>

#include "lib/orm/MPlayerLevel.h"

namespace reversi::player::data::level {

class ControllerSingleton {
public:
    static ControllerSingleton* GetInstance();
    static void Destroy();

    virtual ~ControllerSingleton() = default;

    // Reads the records of ids first to last in order, each kept under its level; false at the first
    // that cannot be read (those before stay). True when all were read and something is held.
    bool Load(unsigned firstId, unsigned lastId);
    const lib::orm::MPlayerLevel* Get(unsigned level) const;

private:
    ControllerSingleton() = default;
    static std::unique_ptr<ControllerSingleton> instance_;

    std::map<unsigned, std::unique_ptr<lib::orm::MPlayerLevel>> levels_;
};

} // namespace reversi::player::data::level
