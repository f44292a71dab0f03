/*
 * Checks that a player's account survives being written to the preference store and read back in a
 * new run, and that bad input leaves the other records as they were. The tests change records
 * through CurrentAccount(), write them, call Restart() to read them again from the store, and
 * compare the results, often as whole Snapshot() maps. Each record lies in an entry of its own,
 * whose key is the MD5 of the account key followed by the entry name. A test that spoils entries
 * of "77" therefore has to number the account first, so that they exist under that key.
 */
#include "data/RecordHooks.h"
#include "data/records/AccountBaseInfo.h"
#include "data/records/CityUnlockInfo.h"
#include "data/records/ConsumeInfo.h"
#include "data/records/FriendLevelInfo.h"
#include "data/records/LevelRankInfo.h"
#include "data/records/MissionTutorialInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerAnalyticsInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerItems.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/records/RechargeActivityInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/save/MD5Warpper.h"
#include "data/save/PrefStoreExtend.h"
#include "data/save/PrefStoreWarpper.h"
#include "data/save/SimpleAES.h"
#include "missions/PlayerMissionInfo.h"
#include "support/AccountTest.h"
#include "support/SaveEntries.h"

#include <gmock/gmock.h>

#include <climits>

namespace
{

using engine::Json;
using Entries = std::map<std::string, std::string>;

// The values are picked for what later checks need. The 5,000,000,000 bucks do not fit in 32 bits,
// so coins cut short anywhere on the way would show, and the tickets of "ann" and "bo" for city 2
// are counted again after a restart.
constexpr std::string_view kServerPlayer = R"({
    "GUID": "from-the-server", "bucks": 5000000000, "isPay": 1, "levelUnlocked": 20, "levelInfoData": [[0, 900, 6, 2]],
    "cityUnlocked": 1, "listRecievedFriendTicketInfo": [{"city": 2, "tokenList": ["ann", "bo"]}],
    "listFriendLevelMaxScore": [700], "listFriendInfo": [{"sdkId": "ann", "levelUnlocked": 4}],
    "tutorialData": {"tutorialStep": 6, "tutorialUnlock": 1, "missionTutorialStep": 1024},
    "achievementData": [2, 7], "rechargeAct": {"actEndTime": 1772452800000, "mouldName": "menu,cell"},
    "levelSuccessTimes": [3]})";

class SaveTest : public AccountTest
{
protected:
    static void SaveAll() { PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::All); }

    static void UseEnvironment(const std::string& key)
    {
        // The key is captured by value, because the hook stays installed after this function and
        // its argument are gone.
        RecordHooks::Instance().serverEnvironment = [key] { return key; };
    }

    // As the login does.
    static void NumberTheAccount(int uid)
    {
        // The uid is part of the entry keys, so it is set before saving. The register is pointed
        // at the new key last, when the records already lie under it.
        CurrentAccount().mAccountBaseInfo().SetUid(uid);
        SaveAll();
        PrefStoreManager::Instance().mCommonInformation().SetDefaultAccountKey(std::to_string(uid));
        PrefStoreManager::Instance().SaveCommonInformation();
    }

    // What the records hold now, by entry name.
    static Entries Snapshot()
    {
        // The entries are read from the store, not from the records, so they have to be written
        // first. An entry that is missing makes value() throw instead of passing as an empty text.
        SaveAll();
        Entries entries;
        for (const std::string& name : kEntryNames)
            entries[name] = PrefStoreExtend::LoadFromKey(CurrentAccount().mAccountBaseInfo().UidString(), name).value();
        return entries;
    }

    // Has to leave each entry but the time zone's different from that of a fresh account; the
    // restart test checks this name by name. A new record therefore needs a change here as well.
    static void ChangeEveryRecord()
    {
        LocalAccount& account = CurrentAccount();
        EXPECT_TRUE(account.FromJson(Parse(kServerPlayer)));
        // Quotes and letters beyond ASCII have to get through JSON escaping and encryption
        // unharmed.
        account.mAccountBaseInfo().SetName("Zoë \"Z\" 麻");
        account.mPlayerBaseInfo().DecreaseLife();
        account.mPlayerBaseInfo().mAcceptedRequests().Add(
            {.id = "7_2", .kind = "ticket", .senderId = "5", .objectId = "ticket_3", .isSentBack = true});
        // The two requests fill different fields, objectId and isSentBack in the first and level
        // in this one, so between them they cover the optional ones.
        account.mPlayerBaseInfo().mAcceptedRequests().Add({.id = "8_2", .kind = "turn", .senderId = "6", .level = 4});
        account.mPlayerItems().SetItemCount(ItemType::Shuffle, 3);
        account.mPlayerItems().SetCurrentTilesetId("10002");
        account.mPlayerItems().SetCurrentBgId("20003");
        account.mPlayerAchievements().AddAchievementProgressByType(AchievementType::SendLives, 1);
        account.mConsumeInfo().Create(ItemType::Shuffle, 5);
        account.mLevelRankInfo().SetRankedFirst(3);
        // Joins "ann" and "bo" from the server's object, which makes three ticket senders for city
        // 2.
        account.mCityUnlockInfo().AddCityUnlockFriend(2, "cy");
        account.mFriendLevelInfo().Unanswered().AddGifts({"ann"});
        account.mFriendLevelInfo().Unanswered().AddAsks(3, {"bo", "cy"});

        PlayerAnalyticsInfo& statistics = account.mPlayerAnalyticsInfo();
        statistics.AddFreeFailed(20, ExitType::TimeUp, 40);
        statistics.AddPaidFailed(20, 1, ExitType::Reshuffle, 2, 3, 55);
        statistics.AddAction(KeyAction::UseItem, 20, ItemType::Shuffle);
        statistics.SnapPaidState(PayType::TimeUp);
        statistics.SetLevelCompleteMinLevel();
    }
};

TEST(MaskingTest, NumbersSurviveMaskingAndTheSaveButNeverShow)
{
    // This is 2^62 - 1, and the last value of the loop is -2^62. The two ends of the tested range
    // thus need 63 bits, one fewer than the type has.
    constexpr std::int64_t kLargest = (std::int64_t{1} << 62) - 1;
    for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{240}, kLargest, -kLargest - 1})
    {
        SecretData data;
        data.Set("coins", value);
        SecretData loadedData;
        // Loading has to replace what was there, not merge with it: "stale" is gone afterwards,
        // and a name that is not there reads as 0.
        loadedData.Set("stale", 1);
        loadedData.FromJsonString(data.ToJsonString());
        EXPECT_EQ(loadedData.Get("coins"), value);
        EXPECT_EQ(loadedData.Get("stale"), 0);

        SecretJson list(SecretJson::Type::Array);
        list.Add(value);
        const Json saved = Json::Parse(list.ToJson().Dump()).value();
        EXPECT_TRUE(SecretJson::ReadArray(saved).Contains(value));

        // The number has to differ from its plain value both in memory and in the saved text, even
        // when it is 0. The saved form must not be the masked one from memory either.
        EXPECT_NE(data.RawGet("coins"), value);
        EXPECT_THAT(saved[0].AsLong(), testing::Not(testing::AnyOf(value, data.RawGet("coins"))));
    }
}

TEST(MaskingTest, MisuseThrowsAndChangesNothing)
{
    SecretJson object(SecretJson::Type::Object);
    object.Set("lives", 5);

    EXPECT_ANY_THROW(object.Add(1));
    EXPECT_ANY_THROW(object["coins"]);
    EXPECT_ANY_THROW(object.FromJson(Json::Array({2})));
    // "lives" comes first and is valid, "coins" is not. That lives is still 5 below shows that
    // nothing is taken over until the whole object has been read.
    EXPECT_ANY_THROW(object.FromJson(Json::Object({{"lives", 2}, {"coins", "many"}})));
    EXPECT_ANY_THROW(SecretJson(SecretJson::Type::Array)[0]);
    EXPECT_EQ(object["lives"], 5);
    EXPECT_EQ(object.Count(), 1);
}

// The keys come from Python's hashlib and the values from "openssl enc -aes-256-cbc", with the settings' key.
TEST_F(SaveTest, EntriesHaveTheirExactStoredForm)
{
    // The result is not used. The call is there for its effect, so that an account exists before
    // the store is looked at.
    CurrentAccount();

    EXPECT_EQ(PrefStoreWarpper::GetString("9442417E3474F6026D7F9E329ACF520"),
              "CTMj1NWqjVgwDmFobiQAIg=="); // the tile set "10001"
    EXPECT_EQ(PrefStoreWarpper::GetString("FCCFEC8663471CE39AFBCC0DDF1D294"),
              "HYpPspazyo4afVS39xE/fg==");                                          // the journal "{}"
    // The default of -1 tells a stored 0 from an entry that is not there.
    EXPECT_EQ(PrefStoreWarpper::GetInt("CFCD208495D565EF66E7DFF9F98764DA", -1), 0); // the save counter
    // A digest byte below 16 is written as one digit, without its leading zero, so a key can be
    // shorter than 32 digits: 29 here and 31 for the two entries above. Padding the bytes would
    // give such entries new keys, and existing saves would no longer be found.
    EXPECT_EQ(MD5Warpper::Encrypt(""), "D41D8CD98F0B24E980998ECF8427E");
    // The register lies under its bare name, with no account key before it. The text is compared
    // whole, so the order of the members counts too.
    EXPECT_EQ(PrefStoreExtend::LoadFromKey("", "CommonInformation"),
              R"({"EnvironmentInfo":{},"DefaultEnvironment":"","DefaultAccountKey":"0",)"
              R"("FacebookId":"","FacebookToken":""})");
}

TEST_F(SaveTest, ARestartFindsEveryRecordAsItWasSaved)
{
    const Entries fresh = Snapshot();
    ChangeEveryRecord();
    NumberTheAccount(77);
    const Entries played = Snapshot();
    for (const std::string& name : kEntryNames)
    {
        // An entry that ChangeEveryRecord leaves alone would make the comparison after the restart
        // prove nothing, so each one has to differ from the fresh account.
        if (name != "LocalTimesOffset") // the zone is the same
        {
            EXPECT_NE(played.at(name), fresh.at(name)) << name;
        }
    }

    // Time passes before the restart, so the comparison also covers what loading makes of a save
    // that is a minute old.
    Wait(60);
    Restart();

    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Coins(), 5'000'000'000);
    // Snapshot saves again before it reads, so this compares the first save with one made from the
    // loaded records.
    EXPECT_EQ(Snapshot(), played);
}

TEST_F(SaveTest, AnOlderSaveHasNothingUnansweredForTheServer)
{
    ChangeEveryRecord();
    NumberTheAccount(77);
    // Builds the older form by hand: both members are taken out of entries that are otherwise
    // complete, and the entries are stored again under the same keys.
    for (const auto& [name, member] :
         {std::pair{"CityUnlockInfo", "UnreportedFriendMap"}, std::pair{"FriendLevelInfo", "UnansweredReports"}})
    {
        Json older = Json::Parse(*PrefStoreExtend::LoadFromKey("77", name)).value();
        // Stops the test if the member is not there, since after a renaming it would otherwise
        // pass without having removed anything.
        ASSERT_TRUE(older.Remove(member));
        PrefStoreExtend::SaveToKey("77", name, older.Dump());
    }

    Restart();

    EXPECT_THAT(CurrentAccount().mCityUnlockInfo().TicketSenders(2), testing::ElementsAre("ann", "bo", "cy"));
    // Without the member, the saved senders count as reported already. All three are in the
    // reported count below and none is left to be sent again.
    EXPECT_THAT(CurrentAccount().mCityUnlockInfo().UnreportedTicketSenders(2), testing::IsEmpty());
    EXPECT_EQ(CurrentAccount().mCityUnlockInfo().ReportedTicketCount(2), 3u);
    EXPECT_TRUE(CurrentAccount().mFriendLevelInfo().Unanswered().IsEmpty());
    EXPECT_EQ(CurrentAccount().mFriendLevelInfo().LevelOf("ann"), 4);
}

TEST_F(SaveTest, OnlyTheRecordsOfTheMaskAreWritten)
{
    EXPECT_TRUE(CurrentAccount().IsEmpty());
    CurrentAccount().mPlayerBaseInfo().SetCoins(9);
    CurrentAccount().mPlayerItems().SetItemCount(ItemType::Shuffle, 2);
    // The coins are changed as well but lie outside the mask, so the restart finds 0 coins and 2
    // shuffles.
    PrefStoreManager::Instance().SaveDefaultAccount(SaveMask::PlayerItems);
    EXPECT_FALSE(CurrentAccount().IsEmpty());

    Restart();

    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Coins(), 0);
    EXPECT_EQ(CurrentAccount().mPlayerItems().GetItemCount(ItemType::Shuffle), 2);
    // IsEmpty() turns false with the first save, yet is true again after the restart although the
    // items were found. It does not tell whether the store holds records.
    EXPECT_TRUE(CurrentAccount().IsEmpty()) << "the stored counter lags one behind";
}

TEST_F(SaveTest, ADamagedEntryIsKeptAsideAndCostsNoOtherRecord)
{
    ChangeEveryRecord();
    NumberTheAccount(77);
    const Entries intact = Snapshot();

    for (const std::string& name : kEntryNames)
    {
        const std::string key = MD5Warpper::Encrypt("77" + name);
        // This damage already fails at decryption. The next one, for entries that hold a JSON
        // object, is encrypted properly and parses, but its content is not what the record needs.
        std::vector<std::string> damages = {"not a cipher text"};
        if (intact.at(name).starts_with('{'))
            damages.push_back(SimpleAES::Instance().Encrypt(R"({"SecretJson": [true]})"));

        for (std::size_t i = 0; i < damages.size(); ++i)
        {
            SCOPED_TRACE(name + ", damage " + std::to_string(i));
            PrefStoreWarpper::SetString(key, damages[i]);
            Restart();

            // Snapshot has saved again by now, so the damaged entry holds a replacement. Putting
            // the intact text in its place leaves the other entries to be compared.
            Entries found = Snapshot();
            found[name] = intact.at(name);
            EXPECT_EQ(found, intact);
            // The damaged text is kept unchanged beside its key, numbered from 1 for each entry,
            // so the second damage to the same entry ends in ".damaged.2".
            EXPECT_EQ(PrefStoreWarpper::GetString(key + ".damaged." + std::to_string(i + 1)), damages[i]);
        }
        // Without this the next name would start with two entries spoiled, and the comparison
        // would fail for the wrong one.
        PrefStoreExtend::SaveToKey("77", name, intact.at(name));
    }
}

TEST_F(SaveTest, ZoneChangesThatNoZoneCouldMakeAreDamage)
{
    ChangeEveryRecord();
    NumberTheAccount(77);
    const Entries intact = Snapshot();
    const auto withMember = [&](const std::string& name, std::string_view member, std::int64_t value) {
        Json edited = *Json::Parse(intact.at(name));
        edited.Set(member, value);
        return edited.Dump();
    };
    // The 64-bit extremes are values that sums or a change of sign could overflow. 25 * 3600 is
    // 90,000 seconds, one hour more than a day.
    const std::pair<std::string, std::string> damages[] = {
        {"CityUnlockInfo", withMember("CityUnlockInfo", "UnsentZoneChange", INT64_MIN)},
        {"CityUnlockInfo", withMember("CityUnlockInfo", "UnsentZoneChange", INT64_MAX)},
        {"LocalTimesOffset", std::to_string(INT64_MIN)},
        {"LocalTimesOffset", std::to_string(25 * 3600)}};
    // Each name occurs twice among the damages and the numbering runs per entry, so the expected
    // suffix goes 1, 2 for one name and then 1, 2 for the other.
    std::map<std::string, int> keptAside;
    for (const auto& [name, damage] : damages)
    {
        SCOPED_TRACE(name + ": " + damage);
        // SaveToKey encrypts the text as usual, so the entry can be read without trouble and
        // nothing but the number in it is wrong.
        PrefStoreExtend::SaveToKey("77", name, damage);
        Restart();

        Entries found = Snapshot();
        found[name] = intact.at(name);
        EXPECT_EQ(found, intact);
        const std::string key = MD5Warpper::Encrypt("77" + name);
        EXPECT_FALSE(PrefStoreWarpper::GetString(key + ".damaged." + std::to_string(++keptAside[name])).empty());
        PrefStoreExtend::SaveToKey("77", name, intact.at(name));
    }
}

TEST_F(SaveTest, AnActionLogThatPointsOutsideItselfStartsAfresh)
{
    for (const int index : {-1, INT_MAX})
    {
        CurrentAccount().mPlayerAnalyticsInfo().Statistics().PaidUserActionListIndex = index;
        CurrentAccount().Save(SaveMask::PlayerAnalyticsInfo);
        Restart();

        PlayerAnalyticsInfo& statistics = CurrentAccount().mPlayerAnalyticsInfo();
        statistics.AddAction(KeyAction::LevelStart, 0, "0");
        // On the second pass the saved log already holds the action added on the first. A size of
        // 1 shows that the old log is dropped, not merely its index set right.
        EXPECT_EQ(statistics.ActionToJson().Size(), 1u);
    }
}

TEST_F(SaveTest, ASavedLevelThatTheTableLacksIsFoundAgainFromTheResults)
{
    // These results stay in the record while the unlocked level is overwritten below, and they are
    // what leads back to level 2.
    for (const int level : {0, 1, 2})
        CurrentAccount().mPlayerLevelInfo().UpdateLevel(level, 100, level < 2 ? 999 : 0);
    for (const int level : {-1, INT_MAX})
    {
        CurrentAccount().mPlayerLevelInfo().SetLevelUnlocked(level);
        SaveAll();
        Restart();
        EXPECT_EQ(CurrentAccount().mPlayerLevelInfo().LevelUnlocked(), 2);
    }
}

TEST_F(SaveTest, NumbersThatNoPlayCouldReachAreDamage)
{
    // Looks the slot up at each call, since a reference kept across Restart() could belong to the
    // account from before it.
    const auto mission = []() -> MissionInfo& { return CurrentAccount().mPlayerMissionInfo().Slot(0); };
    const std::function<void()> damages[] = {
        [] { CurrentAccount().mPlayerBaseInfo().SetExtraLives(INT_MAX); },
        [] { CurrentAccount().mPlayerBaseInfo().SetMiniGameAwardAmount(INT_MAX); },
        [] { CurrentAccount().mCityUnlockInfo().SetCityUnlocked(INT_MAX); },
        [] { CurrentAccount().mPlayerItems().SetItemCount(ItemType::Shuffle, INT_MIN); },
        [&] { mission().SetProgress(INT_MAX); },
        [&] {
            // The parameter of 50 is tested together with this mission type, so the case sets
            // both.
            mission().SetMissionType(MissionInfo::MissionType::TypeWinLevelInCity);
            mission().SetParam2(50);
        }};
    const Entries fresh = Snapshot();
    for (const auto& damage : damages)
    {
        damage();
        SaveAll();
        Restart();
        // A spoiled record comes back as a new one and the others were never changed, so the whole
        // snapshot equals the fresh one and each damage starts from the same state.
        EXPECT_EQ(Snapshot(), fresh) << "damage " << &damage - damages;
    }
}

TEST_F(SaveTest, ADamagedRegisterStillFindsThePlayer)
{
    CurrentAccount().mPlayerBaseInfo().SetCoins(42);
    NumberTheAccount(77);
    // Written past the encryption, so the register cannot be read and its DefaultAccountKey is
    // lost. The uid and the coins have to be found without it.
    PrefStoreWarpper::SetString(MD5Warpper::Encrypt("CommonInformation"), "????");

    Restart();

    EXPECT_EQ(CurrentAccount().mAccountBaseInfo().Uid(), 77);
    EXPECT_EQ(CurrentAccount().mPlayerBaseInfo().Coins(), 42);
}

TEST_F(SaveTest, EachEnvironmentHasAccountsOfItsOwn)
{
    UseEnvironment("1");
    NumberTheAccount(77);

    Restart();
    // The environment is set right after the restart and before the account is asked for, so that
    // the lookup already happens in the new one.
    UseEnvironment("2");
    EXPECT_EQ(CurrentAccount().mAccountBaseInfo().Uid(), 0);
    EXPECT_EQ(PrefStoreManager::Instance().LoadAccount("77"), nullptr);

    Restart();
    UseEnvironment("1");
    EXPECT_EQ(CurrentAccount().mAccountBaseInfo().Uid(), 77);
    // Creating an account must not erase 77: it can still be loaded, and it is the current one
    // afterwards.
    PrefStoreManager::Instance().CreateNewAccount();
    EXPECT_NE(PrefStoreManager::Instance().LoadAccount("77"), nullptr);
    EXPECT_EQ(CurrentAccount().mAccountBaseInfo().Uid(), 77);
}

TEST_F(SaveTest, AMalformedPlayerObjectLeavesNoRecordHalfMerged)
{
    const Entries before = Snapshot();
    // Most of these objects have a valid part before the broken one, such as 9 bucks before an
    // isPay of "yes". Merging while reading would leave those 9 bucks in the snapshot, so the
    // whole object has to be checked before any record changes.
    for (const std::string_view player : {
             R"([])",
             R"({"GUID": 5})",
             R"({"bucks": 9, "isPay": "yes"})",
             R"({"bucks": 9, "replayConfig": [1, null]})",
             R"({"levelUnlocked": 20, "levelInfoData": [[0, 900, 6, 2], [1, 900]]})",
             R"({"cityUnlocked": 1, "listRecievedFriendTicketInfo": [{"city": 2, "tokenList": ["ann"]}, {"city": 3}]})",
             R"({"listFriendLevelMaxScore": [7], "listFriendInfo": [{"sdkId": "ann"}]})",
             R"({"tutorialData": {"tutorialStep": 6}})",
             R"({"achievementData": [1, 2, 3]})",
             R"({"rechargeAct": {"actEndTime": 5}})",
             R"({"analyticsData": {"levelId": 0, "reshuffleTimes": 1, "reshuffleProcess": 5}})",
             R"({"levelSuccessTimes": [1, 2.5]})",
         })
    {
        EXPECT_FALSE(CurrentAccount().FromJson(Parse(player))) << player;
        EXPECT_EQ(Snapshot(), before) << player;
    }
}

} // namespace
