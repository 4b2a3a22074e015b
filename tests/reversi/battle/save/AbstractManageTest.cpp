// The save set's container: the list file, the digests, versions and what a damaged file does.
#include <gtest/gtest.h>

#include "reversi/battle/save/SaveSetFixture.h"
#include "reversi/quest/data/stage/local/Stage.h"

namespace {

using namespace save_test;
using reversi::battle::save::Battle;
using reversi::battle::save::Result;

class SaveSet : public SaveSetFixture {
protected:
    // A list whose slot 1 lives two folders up.
    static std::string outsideList() {
        // A list file is an array of two: the version text and a map from slot number to folder,
        // file name and digest. This one is well formed, so only its folder can get it refused.
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        packer.pack_array(2);
        packer.pack(std::string("1"));
        packer.pack_map(1);
        packer.pack_int(1);
        packer.pack(std::vector<std::string>{"cache/data/", "p_0000.dat", "a"});
        return {buffer.data(), buffer.size()};
    }
};

TEST_F(SaveSet, AFreshInstallListsEverySlotUnwrittenInTheOldRawForm) {
    AbstractManage& set = load(Kind::Battle);
    const auto& list = set.GetGeneralInformation().fileList;
    ASSERT_EQ(list.size(), static_cast<std::size_t>(BATTLE_SLOTS));
    EXPECT_EQ(list.at(Battle::CellEffect).fileName_, "p_0302.dat");
    EXPECT_EQ(list.at(Battle::BoardState).fileName_, "p_0300.dat");
    EXPECT_EQ(list.at(Battle::NormalMode).fileName_, "p_0500.dat");
    // The digest "a" marks a slot that has never been written, and a set with such slots can't be
    // resumed.
    for (const auto& [slot, file] : list) EXPECT_EQ(file.digest_, "a") << slot;
    EXPECT_FALSE(set.HasInterruptionFileExist());

    const std::string bytes = contentOf(onDisk(Kind::Battle, "p_manage.bin"));
    ASSERT_GE(bytes.size(), 6u);
    // 0x92 is the MessagePack head of an array of two. In the next check the literal is split
    // because a hex escape would otherwise swallow the digit 1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x92);
    EXPECT_EQ(bytes.substr(1, 2), "\xa1"
                                  "1")
        << "the version as fixraw";
    // 0x11 is 17. A one-byte map head holds at most 15 entries, so the longer head is needed, and
    // the explicit length keeps the zero byte in the string.
    EXPECT_EQ(bytes.substr(3, 3), std::string("\xde\x00\x11", 3)) << "a map 16 of the 17 slots";

    ASSERT_TRUE(set.Save(Battle::Deck, slotBytes(1, Battle::Deck)));
    ASSERT_TRUE(set.SaveGeneralInformation());
    const std::string digest = set.GetGeneralInformation().fileList.at(Battle::Deck).digest_;
    const std::string written = contentOf(onDisk(Kind::Battle, "p_manage.bin"));
    // The old raw form has no head with a one-byte length, so 32 bytes are announced as 0xda
    // followed by the two-byte length 0x0020.
    EXPECT_NE(written.find(std::string("\xda\x00\x20", 3) + digest), std::string::npos)
        << "a 32-byte digest as raw 16, not str 8";
}

TEST_F(SaveSet, AWholeSetResumesInANewProcessAndOnlyWithTheRestoreFlag) {
    ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
    // Loading again stands for a restart: the state has to come from disk, not from the earlier
    // object.
    AbstractManage& set = load(Kind::Battle);
    ASSERT_TRUE(set.HasInterruptionFileExist());
    std::tuple<int, int, std::string> read;
    EXPECT_FALSE(set.Load(Battle::BoardCell, read)) << "not before the player chose to resume";
    // From here on slots can be read, as the last check of this test shows; slot 99 is still
    // refused because the list doesn't hold it.
    EXPECT_EQ(resumableTurn(set), 1);
    EXPECT_FALSE(set.Load(99, read)) << "no such slot";
    EXPECT_FALSE(set.Save(99, "x"));

    std::string flipped = contentOf(onDisk(Kind::Battle, "p_0301.dat"));
    // One changed bit keeps the file's length but no longer matches the digest in the list. The
    // set as a whole stops being resumable, yet slots are checked one by one, so BoardState still
    // loads.
    flipped[flipped.size() / 2] ^= 1;
    overwrite(onDisk(Kind::Battle, "p_0301.dat"), flipped);
    EXPECT_FALSE(set.HasInterruptionFileExist());
    // Emptied first, so that the 0 checked below proves the refused load wrote nothing.
    read = {};
    EXPECT_FALSE(set.Load(Battle::BoardCell, read));
    EXPECT_EQ(std::get<0>(read), 0) << "a refused slot leaves the value untouched";
    EXPECT_TRUE(set.Load(Battle::BoardState, read));
}

TEST_F(SaveSet, ASoloBattleCompletesItsSetWithAPlaceholderForTheMultiplayerUnits) {
    auto& battle = static_cast<Battle&>(load(Kind::Battle));
    ASSERT_TRUE(battle.SaveSoloMultiUnitPlaceholder());
    // The bytes are an array of one element holding the number 1.
    EXPECT_EQ(contentOf(onDisk(Kind::Battle, "p_0003.dat")), "\x91\x01");
}

TEST_F(SaveSet, ARaisedServerVersionForgetsTheSet) {
    setServerVersion(3);
    ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
    // The list on disk still says 3, so the next load drops its entries, marks every slot
    // unwritten and writes a new list under version 4.
    setServerVersion(4);
    AbstractManage& set = load(Kind::Battle);
    EXPECT_EQ(set.GetGeneralInformation().version, "4");
    EXPECT_FALSE(set.HasInterruptionFileExist());
    for (const auto& [slot, file] : set.GetGeneralInformation().fileList) EXPECT_EQ(file.digest_, "a") << slot;
    EXPECT_EQ(load(Kind::Battle).GetGeneralInformation().version, "4") << "the new list is on disk";
}

TEST_F(SaveSet, ADamagedCutOrForeignListIsRefusedAndStartsAFreshList) {
    ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
    const std::string good = contentOf(onDisk(Kind::Battle, "p_manage.bin"));
    // The cases cover cut files, trailing bytes, wrong types and false counts. A reader that
    // reserved room for an announced count would ask for four billion entries on the word of a few
    // bytes.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() / 2),
        good + "extra",
        "not a save list at all",
        std::string("\x81\xa1"
                    "a\x01",
                    4), // a map at the top
        std::string("\x91\xa1"
                    "1",
                    3),                 // no file list
        std::string("\x92\x01\x80", 3), // a number for the version
        std::string("\x92\xa1"
                    "1\x81\x01\x93\x01\x02\x03",
                    10), // numbers for texts
        std::string("\x92\xa1"
                    "1\xdf\xff\xff\xff\xff",
                    9),                         // four billion entries announced
        std::string("\xdd\xff\xff\xff\xff", 5), // four billion elements announced
        outsideList(),                          // a slot placed outside the set's folder
    };
    for (const std::string& bytes : cases) {
        overwrite(onDisk(Kind::Battle, "p_manage.bin"), bytes);
        AbstractManage& set = load(Kind::Battle);
        EXPECT_FALSE(set.HasInterruptionFileExist()) << bytes.size();
        EXPECT_EQ(set.GetGeneralInformation().fileList.size(), static_cast<std::size_t>(BATTLE_SLOTS));
        // Checking each folder shows that nothing of the refused list is kept, including the path
        // from outsideList.
        for (const auto& [slot, file] : set.GetGeneralInformation().fileList)
            EXPECT_EQ(file.directory_, "cache/data/1/1/") << slot;
        EXPECT_EQ(contentOf(onDisk(Kind::Battle, "p_manage.bin")).substr(0, 3), "\x92\xa1"
                                                                                "1")
            << "rewritten";
    }
}

TEST_F(SaveSet, AShortEntryKeepsItsDefaultsAndAnUnknownSlotIsAdded) {
    // The result set has its own folder, cache/data/1/2/, beside the battle set's cache/data/1/1/.
    load(Kind::Result);
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(2);
    packer.pack(std::string("1"));
    packer.pack_map(2);
    packer.pack_int(1);
    // Only two texts: the missing third leaves the digest at its default "a". Slot 7 below is
    // complete and joins the list although the set doesn't define it.
    packer.pack(std::vector<std::string>{"cache/data/1/2/", "p_0000.dat"});
    packer.pack_int(7);
    packer.pack(std::vector<std::string>{"cache/data/1/2/", "p_extra.dat", "0123"});
    overwrite(onDisk(Kind::Result, "p_manage.bin"), std::string(buffer.data(), buffer.size()));
    AbstractManage& set = load(Kind::Result);
    const auto& list = set.GetGeneralInformation().fileList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1).digest_, "a");
    EXPECT_EQ(list.at(7).fileName_, "p_extra.dat");
}

TEST_F(SaveSet, TheResultSetIsCompleteWithItsOneSlotAndDeleteEndsIt) {
    AbstractManage& set = load(Kind::Result);
    ASSERT_EQ(set.GetGeneralInformation().fileList.size(), 1u);
    reversi::quest::data::stage::local::Stage stage;
    stage.mStageMain.setMStageMainId(1001);
    stage.floor = 3;
    // The stage packs itself, and Save receives the finished bytes rather than the object.
    msgpack::sbuffer buffer;
    reversi::quest::data::saveform::Packer packer(buffer);
    stage.msgpack_pack(packer);
    ASSERT_TRUE(set.Save(Result::StageFinishData, buffer));
    ASSERT_TRUE(set.SaveGeneralInformation());

    AbstractManage& again = load(Kind::Result);
    ASSERT_TRUE(again.HasInterruptionFileExist());
    // Load refuses every slot until this flag is set, even when the set is complete.
    again.restoreFlag = true;
    reversi::quest::data::stage::local::Stage read;
    ASSERT_TRUE(again.Load(Result::StageFinishData, read));
    EXPECT_EQ(read.floor, 3u);
    // Stored data that doesn't convert to the requested type makes Load return false instead of
    // letting an exception out.
    std::vector<int> wrongType;
    EXPECT_FALSE(again.Load(Result::StageFinishData, wrongType)) << "a slot of another type";

    // Delete removes the slot files but not the list, so a second call finds nothing to remove and
    // still succeeds.
    EXPECT_TRUE(again.Delete());
    EXPECT_FALSE(again.HasInterruptionFileExist());
    EXPECT_TRUE(std::filesystem::exists(onDisk(Kind::Result, "p_manage.bin"))) << "the list stays";
    EXPECT_TRUE(again.Delete()) << "files already gone count as removed";
}

TEST_F(SaveSet, OnlyTheTwoKindsLoadAndNeverWithoutTheServiceSetting) {
    ControllerSingleton& controller = *ControllerSingleton::GetInstance();
    // An unknown kind is turned down before any set is created.
    EXPECT_FALSE(controller.Load(1, static_cast<Kind>(3)));
    EXPECT_FALSE(controller.ExistsSaveData());
    // Without the setting the load fails, but the battle set object already exists with an empty
    // list. GetBattle therefore answers while GetResult is null, and UnLoad is needed to get rid
    // of it.
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("m_service_setting", {});
    EXPECT_FALSE(controller.Load(1, Kind::Battle));
    ASSERT_TRUE(controller.ExistsSaveData());
    EXPECT_TRUE(controller.GetCurrent()->GetGeneralInformation().fileList.empty());
    EXPECT_NE(controller.GetBattle(), nullptr);
    EXPECT_EQ(controller.GetResult(), nullptr);
    EXPECT_TRUE(controller.UnLoad());
    EXPECT_FALSE(controller.ExistsSaveData());
}

TEST_F(SaveSet, DirectoriesAreMadeWithEveryMissingParent) {
    const std::string deep = folder_.path() + "a/b/c/";
    EXPECT_TRUE(AbstractManage::MakeDirectoryRecusive(deep));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    EXPECT_TRUE(AbstractManage::MakeDirectory(deep)) << "an existing one counts";
    // A plain file in the place of a parent folder can't be passed through, so the call has to
    // report failure.
    overwrite(folder_.path() + "file", "x");
    EXPECT_FALSE(AbstractManage::MakeDirectoryRecusive(folder_.path() + "file/inner/"));
}

} // namespace
