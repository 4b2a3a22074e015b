// The sample skills' descriptions as the skill card and the room's leader panel show them: cut into lines
// by a fixed count of characters, so every sample text must be worded to break between words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/extension/util/TextUtil.h"
#include "reversi/DataFixture.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"
#include "reversi/unit/SkillSingleton.h"

namespace {

namespace fs = std::filesystem;
using reversi::scene::battle::modal::SkillDialog;
using reversi::scene::frame::contents::quest::MultiPlayRoom;

// The skill card's description lines are 480 points wide in a 20-point font.
constexpr int CARD_LINE_WIDTH = 480 / 20;
constexpr std::size_t ROOM_LINES = 2;

class SampleSkillTexts : public reversi_test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        const fs::path assets = fs::path(MQ_ASSETS_DIR) / "master_data";
        if (!fs::exists(assets / "m_unit_skill")) GTEST_SKIP() << "no assets built";
        for (const char* table : {"m_unit_skill", "m_unit_leaderskill"}) {
            const fs::path copy = fs::path(writable()) / "master_data" / table;
            fs::create_directories(copy);
            fs::copy(assets / table, copy, fs::copy_options::recursive);
        }
    }
    void TearDown() override {
        reversi::unit::SkillSingleton::Destroy();
        reversi::unit::LeaderSkillSingleton::Destroy();
        DataFixture::TearDown();
    }
    // The ids of the table's sample records.
    std::vector<unsigned> ids(const char* table) const {
        std::vector<unsigned> found;
        for (const auto& entry : fs::directory_iterator(fs::path(writable()) / "master_data" / table))
            if (entry.path().extension() == ".dat") found.push_back(std::stoul(entry.path().stem().string()));
        return found;
    }
    // `text` cut as the views cut it, `width` counted in wide characters.
    static std::vector<std::string> lines(std::string text, int width) {
        std::vector<std::string> cut;
        while (!text.empty()) {
            const int at = lib::extension::util::getDivideIndexByUtf8(width, text);
            if (at <= 0) {
                cut.push_back(text);
                break;
            }
            cut.push_back(text.substr(0, static_cast<std::size_t>(at)));
            text = text.substr(static_cast<std::size_t>(at));
        }
        return cut;
    }
    // Every line but the last ends on a space, so that no word is cut and no line starts with one.
    static ::testing::AssertionResult readsWell(const std::string& text, int width, std::size_t most) {
        const std::vector<std::string> cut = lines(text, width);
        std::string shown;
        for (const std::string& line : cut) shown += "[" + line + "]";
        if (cut.size() > most) return ::testing::AssertionFailure() << "too long: " << shown;
        for (std::size_t i = 0; i + 1 < cut.size(); ++i)
            if (cut[i].back() != ' ') return ::testing::AssertionFailure() << "cut inside a word: " << shown;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(SampleSkillTexts, TheSkillCardBreaksEveryDescriptionBetweenWords) {
    const std::vector<unsigned> skills = ids("m_unit_skill");
    ASSERT_FALSE(skills.empty());
    for (unsigned id : skills) {
        const reversi::unit::MasterSkill* skill = reversi::unit::SkillSingleton::GetInstance()->GetSkillById(id);
        ASSERT_NE(skill, nullptr) << id;
        EXPECT_TRUE(readsWell(skill->getDescription(), CARD_LINE_WIDTH,
                              static_cast<std::size_t>(SkillDialog::DESCRIPTION_LABELS)))
            << id;
    }
    // The check itself: a text cut inside a word is caught.
    EXPECT_FALSE(readsWell("Raises the attack of the whole side for three turns.", CARD_LINE_WIDTH, 3));
}

TEST_F(SampleSkillTexts, TheRoomsLeaderPanelBreaksEveryLeaderSkillBetweenWords) {
    const std::vector<unsigned> skills = ids("m_unit_leaderskill");
    ASSERT_FALSE(skills.empty());
    for (unsigned id : skills) {
        const auto* skill = reversi::unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(id);
        ASSERT_NE(skill, nullptr) << id;
        EXPECT_TRUE(readsWell(skill->getDescription(), MultiPlayRoom::DESCRIPTION_WIDTH, ROOM_LINES)) << id;
    }
}

} // namespace
