/*
 * Drives ResourceUpdateManager through whole updates, with scripted servers and a temporary folder
 * in place of the real ones. Publish puts the files and their configuration on the servers,
 * RunCheck asks whether an update is due, Download fetches it into files/temp, and
 * CheckTempResource moves it into the data folder. StartAgain imitates a new start of the game
 * over the same folder, so a test can stop an update halfway and see what the next run makes of
 * it. The results are read from the folder, the names asked of the servers and the log.
 */
#include "data/save/PrefStoreWarpper.h"
#include "data/tables/DataMgr.h"
#include "engine/formats/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/SmallDisk.h"
#include "framework/Settings.h"
#include "framework/assets/AssetLoading.h"
#include "online/OnlineTest.h"
#include "online/platform/AppCenter.h"
#include "online/update/ResourceUpdateManager.h"
#include "support/Command.h"
#include "support/DataUpdate.h"

using engine::Json;
using engine::Crypto::Md5Hex;
using namespace testing;

namespace
{

using Files = std::vector<std::pair<std::string, std::string>>; // names and bytes

struct Check
{
    bool isNeedUpdate = false;
    bool isForce = false;
    bool isAlert = false;
};

class ResourceUpdateTest : public OnlineTest
{
protected:
    ResourceUpdateTest() { UseFolder(); }

    // Points the platform services at this test's own folder. It also puts a plain device back
    // where an earlier step had installed a SmallDisk.
    void UseFolder() { engine::Services::Install(std::make_unique<engine::Device>(root / "files")); }

    // The folder under root outlives this, and that is what a test of a second start depends on.
    // Reset makes Names and Count begin anew, so whatever is to be offered afterwards has to be
    // published again. The check of the temp folder comes last, once the new device is in place.
    void StartAgain()
    {
        Restart();
        Connect();
        UseFolder();
        servers.Reset();
        Manager().CheckTempResource();
    }

    static ResourceUpdateManager& Manager() { return ResourceUpdateManager::Instance(); }

    // The announced digest covers the text followed by the salt, so any text given here is
    // correctly signed, even a malformed one. The entry is a copy to which the address and digest
    // are added, which keeps version limits set by the caller.
    void PublishText(const std::string& configuration, Json entry = {})
    {
        servers.AnswerText("rc.json", configuration);
        entry.Set("url", "http://127.0.0.1/rc.json")
            .Set("md5", Md5Hex(configuration + Vantrel::Settings::Instance().Text("resourceSalt")));
        OstCommon::AppCenter::Instance().SetResourceUpdate(Json::Array({entry}));
    }

    // A listed size, when given, stands for each file's own.
    void Publish(const Files& files, const Json& entry = {}, std::optional<std::size_t> listedSize = {})
    {
        Json content = Json::Array();
        for (const auto& [name, bytes] : files)
        {
            // The digest is of the real bytes even when the listed size is not, so a file can pass
            // its digest and still take more room than was announced.
            content.Add(
                Json::Object({{"file", name}, {"md5", Md5Hex(bytes)}, {"size", listedSize.value_or(bytes.size())}}));
            // Names may hold slashes or a NUL byte here, so the answer is registered under the
            // escaped form that an address would carry.
            servers.AnswerText(engine::Url::Escape(name), bytes);
        }
        PublishText(Json::Object({{"uh", "http://127.0.0.1/"}, {"content", content}}).Dump(), entry);
    }

    // The answers are collected rather than overwritten, so a callback that runs twice, or not at
    // all, fails the test. With no answer, at(0) throws instead of reading past the end.
    static Check RunCheck()
    {
        std::vector<Check> answers;
        Manager().CheckResourceUpdate([&](bool need, bool force, bool alert) {
            answers.push_back({need, force, alert});
        });
        RunFrames();
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // Whether the download came to its end in that time.
    bool Download(int frames = 40, float secondsEach = 0.1f)
    {
        RunCheck();
        hasEnded = false;
        Manager().StartUpdateResource([this] { hasEnded = true; }, {});
        // The default of 40 frames at 0.1 seconds makes 4 seconds, in which a lost reply is not
        // yet given up. Tests use that to leave a download unfinished.
        RunFrames(frames, secondsEach);
        return hasEnded;
    }

    // Reaching the end is not the same as success: a download that gave up also ends, and then the
    // move has nothing to install.
    void Update()
    {
        EXPECT_TRUE(Download());
        Manager().CheckTempResource();
    }

    // The publisher's pack of one built file, such as "Text/English.json".
    static std::string Pack(const std::string& file, std::string_view bytes)
    {
        const ::TempDir built;
        const ::TempDir published;
        WriteFile(built / file, bytes);
        MakeUpdate(published.Path(), built.Path());
        // The pack is named after the path without its extension: "Text/English.json" is cut to
        // "Text/English" and comes out as text_english.
        return engine::ReadFile(published / Vantrel::Utils::PackNameOf(file.substr(0, file.rfind('.')))).value();
    }

    // A file that cannot be read gives the word "missing", so several files can be joined and
    // compared in one expectation.
    std::string Installed(const std::string& name) const
    {
        return engine::ReadFile(root / "files" / name).value_or("missing");
    }

    ::TempDir root;
    // A member rather than a local of Download, because the callback of an unfinished download may
    // still run after that method has returned.
    bool hasEnded = false;
};

TEST_F(ResourceUpdateTest, FetchesOnlyWhatIsNewOrChanged)
{
    EXPECT_FALSE(RunCheck().isNeedUpdate);
    EXPECT_TRUE(std::filesystem::is_empty(root / "files"));

    Publish({{"a", "1"}, {"b", "1"}});
    EXPECT_TRUE(Download());
    // The fetched bytes wait in the temp folder until CheckTempResource moves them.
    EXPECT_EQ(Installed("a"), "missing");
    Manager().CheckTempResource();
    EXPECT_EQ(Installed("a"), "1");
    EXPECT_FALSE(RunCheck().isNeedUpdate);
    // Two checks have run since Publish, one inside Download and one just above, but the unchanged
    // configuration is asked for once.
    EXPECT_EQ(servers.Count("rc.json"), 1);

    StartAgain();
    Publish({{"c", std::string(1'500'000, 'c')}, {"a", "1"}, {"b", std::string(500'000, 'b')}});
    Update();
    // c and b make 1,500,000 + 500,000 bytes, which is 2 MB. The unchanged a is neither counted
    // nor fetched.
    EXPECT_FLOAT_EQ(Manager().GetTotalUpdateSize(), 2);
    EXPECT_THAT(servers.Names(), ElementsAre("rc.json", "c", "b"));
    EXPECT_EQ(Installed("b").size(), 500'000u);
}

TEST_F(ResourceUpdateTest, VersionsDecideBetweenForcingAndAsking)
{
    const int own = DataMgr::Instance().GameConfig().kickVersion;
    // A limit counts when it lies above the game's own version. Without limits the update is
    // forced; with only alertVersion above, the player is asked; with only forceVersion above, it
    // is forced.
    const std::tuple<Json, bool, bool> cases[] = {
        {Json(), true, false},
        {Json::Object({{"forceVersion", own}, {"alertVersion", own + 1}}), false, true},
        {Json::Object({{"forceVersion", own + 1}, {"alertVersion", own}}), true, false}};
    for (const auto& [entry, isForce, isAlert] : cases)
    {
        Publish({{"a", "1"}}, entry);
        EXPECT_THAT(RunCheck(), FieldsAre(true, isForce, isAlert)) << entry.Dump();
    }
}

TEST_F(ResourceUpdateTest, BadConfigurationOffersNothing)
{
    for (const char* text : {"", "[]", R"({"content":[{"file":"a","md5":"1"}]})", R"({"uh":"","content":7})",
                             R"({"uh":"","content":[1,{"file":"a"}]})"})
    {
        PublishText(text);
        EXPECT_FALSE(RunCheck().isNeedUpdate) << text;
    }

    Publish({{"a", "1"}});
    // The text is swapped after its digest was announced, so the configuration is well formed but
    // no longer matches.
    servers.AnswerText("rc.json", R"({"uh":"http://127.0.0.1/","content":[{"file":"forged","md5":"1"}]})");
    EXPECT_FALSE(RunCheck().isNeedUpdate);
    servers.Refuse("rc.json");
    EXPECT_FALSE(RunCheck().isNeedUpdate);
}

TEST_F(ResourceUpdateTest, RefusesNamesThatAreNotPlainOrAreItsOwn)
{
    Files files = {{"good", "1"}};
    // The names climb out of the folder, are absolute, hold a separator or NUL, or belong to the
    // manager and the saves. The NUL name needs its explicit length of 3, as the literal would
    // otherwise end after "a".
    for (const std::string& name :
         std::vector<std::string>{"../out", (root / "out").string(), "a\\b", "..", ".", "", "temp", "___rc.json",
                                  "___localRc.json", "appc.save.json", std::string("a\0b", 3)})
        files.emplace_back(name, "evil");
    Publish(files);
    Update();

    EXPECT_THAT(servers.Names(), ElementsAre("rc.json", "good"));
    EXPECT_EQ(Installed("good"), "1");
}

TEST_F(ResourceUpdateTest, FailedFileGoesToTheEndOfTheQueue)
{
    Publish({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // The request is already counted when this runs, so a count of 1 means the first try. Its
    // reply has status 200 but the wrong digest, and b is asked for again only after c.
    servers.Answer("b", [this](const engine::HttpRequest&) {
        return engine::HttpResponse{"", 200, servers.Count("b") == 1 ? "damaged" : "2"};
    });
    Update();

    EXPECT_THAT(servers.Names(), ElementsAre("rc.json", "a", "b", "c", "b"));
    EXPECT_EQ(Installed("b"), "2");
}

TEST_F(ResourceUpdateTest, GivesUpOnAFileThatNeverComesAndInstallsNothing)
{
    Publish({{"a", "1"}, {"b", "2"}});
    servers.Refuse("b");
    Update();
    EXPECT_EQ(servers.Count("b"), ResourceUpdateManager::kMaxAttemptsPerFile);
    EXPECT_EQ(Installed("a"), "missing");

    const Files stalled = {{"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}};
    Publish(stalled);
    for (const auto& file : stalled)
        servers.LoseReply(file.first);
    // All four replies are lost. The download gives up while f still waits for its turn, rather
    // than sitting out each file in the list.
    EXPECT_TRUE(Download(60, 1));
    EXPECT_EQ(servers.Count("f"), 0);
}

TEST_F(ResourceUpdateTest, InterruptedDownloadIsTakenUpWithoutItsStaleFiles)
{
    Publish({{"a", "1"}, {"changed", "1"}, {"withdrawn", "1"}, {"z", "1"}});
    servers.LoseReply("z");
    ASSERT_FALSE(Download());

    StartAgain();
    EXPECT_EQ(Installed("a"), "missing");
    // The digest of "1" must not be in the installed configuration, or the next check would take
    // files that never left the temp folder for installed ones.
    EXPECT_THAT(Installed("___rc.json"), Not(HasSubstr(Md5Hex("1"))));
    Publish({{"a", "1"}, {"changed", "2"}, {"z", "1"}});
    Update();

    // The a kept from the first run still matches its digest and is not asked for again, while
    // changed has a new digest and z never arrived.
    EXPECT_THAT(servers.Names(), ElementsAre("rc.json", "changed", "z"));
    EXPECT_EQ(Installed("a") + Installed("changed") + Installed("z") + Installed("withdrawn"), "121missing");
    EXPECT_FALSE(RunCheck().isNeedUpdate);
}

TEST_F(ResourceUpdateTest, InterruptedMoveIsFinishedAtTheNextStart)
{
    const Files files = {{"a", "1"}, {"b", "2"}};
    Publish(files);
    ASSERT_TRUE(Download());
    // A folder in the way stops the move half done.
    WriteFile(root / "files/b/obstacle", "");
    Manager().CheckTempResource();
    // b is not recorded as installed while its move has failed, so the next start still knows
    // there is work left.
    EXPECT_THAT(Installed("___rc.json"), Not(HasSubstr(Md5Hex("2"))));

    std::filesystem::remove_all(root / "files/b");
    StartAgain();
    EXPECT_EQ(Installed("a") + Installed("b"), "12");
    Publish(files);
    EXPECT_FALSE(RunCheck().isNeedUpdate);
}

TEST_F(ResourceUpdateTest, TextsAndLayoutsThatTheGameCouldNotUseAreLeftOutOrDiscarded)
{
    const std::string texts = Pack("Text/French.json", R"({"root": {"start_play": "Jouer"}})");
    // Each pack fails in its own way: cut off JSON, a number where a text belongs, a level without
    // tiles, and bytes that are no pack at all. Their digests are right, so only a look at the
    // content can tell.
    const Files unsound = {{"text_english", Pack("Text/English.json", R"({"x": [1,2)")},
                           {"text_german", Pack("Text/German.json", R"({"root": {"start_play": 1}})")},
                           {"level_level10", Pack("Level/level10.json", R"({"root": {}})")},
                           {"level_level11", "no pack"}};
    const std::string layout =
        Pack("Level/level12.json", R"({"tiles": [{"type": "f1", "pairs": 1}], "positions": [[0, 0, 0], [0, 0, 2]]})");
    Files files = unsound;
    files.insert(files.end(), {{"text_french", texts}, {"level_level12", layout}});
    Publish(files);
    RunCheck();
    // As fetched before a stop, by a game that did not check its packs yet.
    WriteFile(root / "files/temp/text_english", unsound[0].second);
    Update();

    // The copy placed in the temp folder has the listed digest, so it is not fetched again, yet it
    // still has to pass the check of its content.
    EXPECT_EQ(servers.Count("text_english"), 0);
    EXPECT_EQ(Installed("text_french"), texts);
    EXPECT_EQ(Installed("level_level12"), layout);
    for (const auto& [name, bytes] : unsound)
    {
        EXPECT_EQ(Installed(name), "missing") << name;
        EXPECT_THAT(Installed("___rc.json"), Not(HasSubstr(name)));
        EXPECT_THAT(*log, HasSubstr("leaves out " + name));
    }
    // Packs left out are not recorded as installed, so the same configuration goes on offering
    // them.
    EXPECT_EQ(RunCheck().isNeedUpdate, true);
    EXPECT_FALSE(Manager().DiscardUnsoundPacks());

    // As an update kept before its packs were checked.
    WriteFile(root / "files/text_english", unsound[0].second);
    Json installed = Json::Parse(Installed("___rc.json")).value();
    // The pack is entered in the installed configuration as well, so that the manager takes it for
    // a regular part of an earlier update.
    installed.Edit("content").Add(Json::Object({{"file", "text_english"}, {"md5", Md5Hex(unsound[0].second)}}));
    WriteFile(root / "files/___rc.json", installed.Dump());
    StartAgain();
    EXPECT_TRUE(Manager().DiscardUnsoundPacks());
    EXPECT_EQ(Installed("text_english"), "missing");
    EXPECT_THAT(Installed("___rc.json"), AllOf(Not(HasSubstr("text_english")), HasSubstr("text_french")));
    EXPECT_EQ(Installed("text_french"), texts);
}

TEST_F(ResourceUpdateTest, NewVersionOfTheGameDropsWhatWasDownloaded)
{
    Publish({{"a", "1"}});
    Update();
    WriteFile(root / "files/appc.save.json", "{}");
    WriteFile(root / "files/temp/left", "1");
    // A stored version other than the running one makes the next check drop the downloaded files,
    // the temp folder's included, but not the save.
    PrefStoreWarpper::SetString(ResourceUpdateManager::KEY_RESOURCE_VERSION, "1.70");

    EXPECT_TRUE(RunCheck().isNeedUpdate);
    EXPECT_EQ(Installed("a") + Installed("temp/left") + Installed("appc.save.json"), "missingmissing{}");
}

TEST_F(ResourceUpdateTest, AnUpdateThatWouldLeaveTheSavesNoRoomIsPutOffAndGivesBackItsRoom)
{
    const Files files = {{"a", std::string(2'000'000, 'a')}, {"b", std::string(2'000'000, 'b')}};
    Publish(files);
    servers.LoseReply("b");
    ASSERT_FALSE(Download());
    StartAgain();
    Publish(files);
    auto& disk = engine::Services::Install(std::make_unique<engine::SmallDisk>(root / "files", 0));

    // What is still to come, and the saves' room; a came before.
    disk.SetCapacity(disk.Used() + ResourceUpdateManager::kRoomForSaves + 2'000'000);
    EXPECT_TRUE(RunCheck().isNeedUpdate);
    disk.SetCapacity(disk.Capacity() - 1);
    EXPECT_FALSE(RunCheck().isNeedUpdate);
    EXPECT_THAT(*log,
                HasSubstr("The data update is put off: its 4.0 MB and the 10.0 MB kept for the saves do not fit"));
    EXPECT_FALSE(std::filesystem::exists(root / "files/temp/a"));
    EXPECT_EQ(servers.Count("a") + servers.Count("b"), 0);

    // The refusal deleted a, so now both files are still to come and 4,000,000 bytes are needed.
    disk.SetCapacity(disk.Used() + ResourceUpdateManager::kRoomForSaves + 4'000'000);
    Update();
    EXPECT_EQ(Installed("a").size() + Installed("b").size(), 4'000'000u);
}

// Its configuration lists each file as one byte. The file that would leave the saves less than their room, or that the
// disk refuses, ends the download, and what it had fetched gives the room back at once.
TEST_F(ResourceUpdateTest, AFileLargerThanListedThatDoesNotFitEndsTheDownloadAndGivesBackItsRoom)
{
    for (const bool isTempFolderSmall : {false, true})
    {
        SCOPED_TRACE(isTempFolderSmall ? "the disk refuses" : "the saves' room");
        // Other bytes in the second pass give other digests, so nothing kept from the first pass
        // could stand for its files.
        const char fill = isTempFolderSmall ? '2' : '1';
        StartAgain();
        Publish({{"a", std::string(1'000'000, fill)}, {"b", std::string(3'000'000, fill)}}, {}, 1);
        if (isTempFolderSmall)
        {
            std::filesystem::create_directories(root / "files/temp");
            engine::Services::Install(std::make_unique<engine::SmallDisk>(root / "files/temp", 2'000'000));
        }
        else
        {
            auto& disk = engine::Services::Install(std::make_unique<engine::SmallDisk>(root / "files", 0));
            // Beside the saves' room 2,500,000 bytes are free: a takes 1,000,000, and the
            // 3,000,000 of b no longer fit. The listed size of 1 byte each lets the check pass, so
            // the limit is met during the download.
            disk.SetCapacity(disk.Used() + ResourceUpdateManager::kRoomForSaves + 2'500'000);
        }

        log->clear();
        EXPECT_TRUE(Download());
        EXPECT_THAT(*log, HasSubstr("The data update is put off: b does not fit in the data folder beside the 10.0 MB "
                                    "kept for the saves."));
        // Lack of room is not tried again, unlike a damaged or lost reply.
        EXPECT_EQ(servers.Count("b"), 1);
        EXPECT_TRUE(std::filesystem::is_empty(root / "files/temp"));
        Manager().CheckTempResource();
        EXPECT_FALSE(std::filesystem::exists(root / "files/a"));
    }
}

} // namespace
