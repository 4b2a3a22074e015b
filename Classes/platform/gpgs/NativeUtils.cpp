/*
 * Forwards each game-service request to a Java method of the same class through the shared JNI
 * helpers, keeping no state here. Only the sign-in query brings back a result; the other calls
 * return nothing to the caller.
 */
#include "platform/gpgs/NativeUtils.h"

#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace platform::gpgs {

using namespace platform::device_class;

bool NativeUtils::isSignedIn() { return jniCommonBoolCall("isSignedIn", NATIVE_UTILS); }

// The Java names of this call and the next differ from the C++ ones, and they are looked up as
// strings at run time.
void NativeUtils::signIn() { jniCommonVoidCall("gameServicesSignIn", NATIVE_UTILS); }

void NativeUtils::signOut() { jniCommonVoidCall("gameServicesSignOut", NATIVE_UTILS); }

void NativeUtils::submitScore(const std::string& leaderboard, long score) {
    jniCommonVoidCall("submitScore", NATIVE_UTILS, leaderboard, score);
}

void NativeUtils::unlockAchievement(const std::string& id) { jniCommonVoidCall("unlockAchievement", NATIVE_UTILS, id); }

void NativeUtils::incrementAchievement(const std::string& id, int32_t steps) {
    jniCommonVoidCall("incrementAchievement", NATIVE_UTILS, id, steps);
}

void NativeUtils::showAchievements() { jniCommonVoidCall("showAchievements", NATIVE_UTILS); }

void NativeUtils::showLeaderboards() { jniCommonVoidCall("showLeaderboards", NATIVE_UTILS); }

void NativeUtils::showLeaderboard(const std::string& id) { jniCommonVoidCall("showLeaderboard", NATIVE_UTILS, id); }

} // namespace platform::gpgs
