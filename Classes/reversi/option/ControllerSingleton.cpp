/*
 * Holds the one shared set of preference groups, built on first use and built anew after a
 * Destroy.
 */
#include "reversi/option/ControllerSingleton.h"

namespace reversi::option {

std::unique_ptr<ControllerSingleton> ControllerSingleton::instance_;

ControllerSingleton* ControllerSingleton::GetInstance() {
    if (!instance_) instance_.reset(new ControllerSingleton());
    return instance_.get();
}

void ControllerSingleton::Destroy() { instance_.reset(); }

} // namespace reversi::option
