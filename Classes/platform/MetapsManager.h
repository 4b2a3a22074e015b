#pragma once
// Reports the player's progress and spending to the analytics service of the device side. Every report
// is one call on the activity object; a missing method makes it do nothing.
#include <cstdint>
#include <string>

namespace platform {

class MetapsManager {
public:
    enum class E_Tutorial_Name {
        CreatePlayer = 0,
        ResourceDownloaded = 1,
        Battle1Floor1 = 2,
        Battle1Floor2 = 3,
        Battle1Floor3 = 4,
        Battle1Floor4 = 5,
        NameChange = 6,
        Gacha = 7,
        EditParty = 8,
        TutorialComplete = 9,
    };
    enum class E_Jewel_Name { ChargeEnergy = 0, Continue = 1, ExpandFolder = 2, Gacha1 = 3, Gacha11 = 4 };

    // Initialises the service with the application id on the first call.
    static MetapsManager* GetInstance();

    void start();
    void stop();
    void setLogMode(bool enabled);
    void trackEventWithCategory(const std::string& category, const std::string& name, int32_t value);
    void trackSpendWithCategory(const std::string& category, const std::string& name, int32_t value);
    void trackPurchase(const std::string& productId, double price, const std::string& currency);

    void trackTutorial(int32_t step);
    // Reports only the levels that start a milestone.
    void trackLevel(int32_t level);
    void trackSpendJewel(int32_t kind, int32_t count);

    // "" for a value without a name.
    static std::string getTutorialName(int32_t step);
    static std::string getJewelName(int32_t kind);
    static std::string getLevelName(int32_t level);

private:
    MetapsManager();
};

} // namespace platform
