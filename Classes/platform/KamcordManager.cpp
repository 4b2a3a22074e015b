/*
 * Controls recording and its views through static Java methods of one connector class, without
 * arguments or results. A missing method or a throw leaves the caller unaware.
 */
#include "platform/KamcordManager.h"

#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace platform {

using namespace device_class;

void KamcordManager::startRecording() { jniCommonVoidCall("startRecording", KAMCORD_CONNECTOR); }

void KamcordManager::stopRecording() { jniCommonVoidCall("stopRecording", KAMCORD_CONNECTOR); }

void KamcordManager::showView() { jniCommonVoidCall("showView", KAMCORD_CONNECTOR); }

void KamcordManager::showWatchView() { jniCommonVoidCall("showWatchView", KAMCORD_CONNECTOR); }

} // namespace platform
