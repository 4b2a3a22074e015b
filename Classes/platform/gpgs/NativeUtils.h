/*
 * Declares a stateless set of static calls into the device's game services. Apart from the sign-in
 * query they return void, so a caller gets no success or failure from them.
 */
#pragma once
// Game services: sign-in, achievements and leaderboards.
#include <cstdint>
#include <string>

namespace platform::gpgs {

class NativeUtils {
public:
    static bool isSignedIn();
    static void signIn();
    static void signOut();
    static void submitScore(const std::string& leaderboard, long score);
    static void unlockAchievement(const std::string& id);
    static void incrementAchievement(const std::string& id, int32_t steps);
    static void showAchievements();
    static void showLeaderboards();
    static void showLeaderboard(const std::string& id);
};

} // namespace platform::gpgs
