/*
 * These tests run the asset and save code on real files in a temporary folder. Packs are built by
 * the publisher's own tool, so the tool and the game's reader are checked against each other. The
 * cases cover which source of a file wins, how long packs and assets stay loaded, which paths are
 * refused, how saves are replaced and how texts choose their language.
 */
#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"
#include "engine/formats/Crypto.h"
#include "engine/platform/Device.h"
#include "framework/Settings.h"
#include "framework/assets/AssetLoading.h"
#include "framework/assets/SaveFile.h"
#include "framework/text/TextData.h"
#include "support/Command.h"

#include <gmock/gmock.h>

namespace
{
using namespace Vantrel;
using engine::Json;
using engine::Resources;
using engine::TextAsset;

// Below the root, "content" holds the built-in files, "shipped" the packs that come with the game,
// and "files" what is downloaded or saved.
class AssetsTest : public testing::Test
{
protected:
    AssetsTest()
    {
        engine::Services::Install(std::make_unique<Resources>(m_root / "content", m_root / "shipped"));
        engine::Services::Install(std::make_unique<engine::Device>(m_root / "files"));
    }

    // Packs these files into that folder with the publisher's tool, and returns what it announces.
    Json Publish(const char* folder, const std::map<std::string, std::string>& files)
    {
        const TempDir built;
        for (const auto& [name, bytes] : files)
            WriteFile(built / name, bytes);
        const std::string entry =
            RunCommand(fmt::format("python3 -B '{}/tools/content/make_update.py' '{}' '*' --content '{}'",
                                   TESSORIN_SOURCE_DIR, (m_root / folder).string(), built.Path().string()));
        // The packs have to be registered anew, or the game would not know of the ones just
        // written.
        AssetPackManager::Instance().Init();
        return Json::Parse(entry).value();
    }

    static std::string Linked(const char* path) { return Resources::Instance().LoadLinked<TextAsset>(path)->Text(); }

    // Declared before the services, so that the folder is removed after they are gone.
    TempDir m_root;
    engine::Services m_services;
};

TEST_F(AssetsTest, DownloadedPacksComeBeforeShippedOnesAndThoseBeforeBuiltInFiles)
{
    WriteFile(m_root / "content/Data/Prices.json", "1");
    EXPECT_EQ(Utils::LoadJsonFile("Prices"), 1);
    Publish("shipped", {{"Data/Prices.json", "2"}});
    EXPECT_EQ(Utils::LoadJsonFile("Prices"), 2);
    Publish("files", {{"Data/Prices.json", "3"}});
    EXPECT_EQ(Utils::LoadJsonFile("Prices"), 3);

    // A broken download falls back to the built-in 1, not to the shipped 2.
    WriteFile(m_root / "files/data_prices", "no archive");
    EXPECT_EQ(Utils::LoadJsonFile("Prices"), 1);
    EXPECT_TRUE(Utils::LoadLevelFile("missing").IsNull());
}

TEST_F(AssetsTest, AnUpdateIsDescribedByItsDigests)
{
    const Json entry = Publish("out", {{"Level/level1.json", "{}"}});
    const std::string text = engine::ReadFile(m_root / "out/rc.json").value();
    // The announced digest covers the text of rc.json with the salt appended, while the files
    // listed in it are digested as they are, without salt.
    EXPECT_EQ(entry["md5"], engine::Crypto::Md5Hex(text + Settings::Instance().Text("resourceSalt")));

    const Json files = Json::Parse(text).value()["content"];
    ASSERT_EQ(files.Size(), 2u);
    for (const Json& file : files.Items())
        EXPECT_EQ(file["md5"], engine::Crypto::Md5Hex(*engine::ReadFile(m_root / "out" / file["file"].AsString())));
}

TEST_F(AssetsTest, DependenciesStayOpenUntilTheLastGroupOrTheFrameLetsGo)
{
    // The shop and its row use each other, so loading has to cope with a circle. The coin is
    // reached only by way of the row. "old" and "new" tell whether the built-in file or the pack
    // answers.
    WriteFile(m_root / "content/Img/coin.json", "old");
    Publish("files", {{"UI/shop.json", ""},
                      {"UI/shop.xml", R"(<node use="UI/row"/>)"},
                      {"UI/row.xml", R"(<node use="UI/shop" sprite="Img/coin"/>)"},
                      {"Img/coin.json", "new"}});
    EXPECT_EQ(Linked("Img/coin"), "old");

    const auto shop = Utils::LoadAndCacheAssetPack<TextAsset>("UI/shop", "main");
    // A second group gets the same object and adds its own hold, so unloading "main" alone does
    // not close the packs.
    EXPECT_EQ(Utils::LoadAndCacheAssetPack<TextAsset>("UI/shop", "level"), shop);
    Utils::UnloadAssetPack("main");
    EXPECT_EQ(Linked("Img/coin"), "new");
    Utils::UnloadAssetPack("level");
    EXPECT_EQ(Linked("Img/coin"), "old");

    // Loaded without a group, the packs stay open only until retired objects are released, as
    // happens at the end of a frame.
    Utils::AssetPackLoad<TextAsset>("UI/shop");
    EXPECT_EQ(Linked("Img/coin"), "new");
    engine::ReleaseRetiredObjects();
    EXPECT_EQ(Linked("Img/coin"), "old");
}

TEST_F(AssetsTest, OnlyUnusedAssetsAreUnloaded)
{
    WriteFile(m_root / "content/held.json", "");
    WriteFile(m_root / "content/unused.json", "");
    const auto held = Resources::Instance().Load<TextAsset>("held");
    const std::weak_ptr unused = Resources::Instance().Load<TextAsset>("unused");
    // No pointer holds the asset any more, so it is the cache that keeps it alive until
    // UnloadUnused.
    EXPECT_FALSE(unused.expired());
    Resources::Instance().UnloadUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Resources::Instance().Load<TextAsset>("held"), held);
}

TEST_F(AssetsTest, NamesNeverLeaveTheirFolder)
{
    WriteFile(m_root / "secret.json", "1");
    // Makes the Data folder exist, so that the "../.." path further down would really lead to the
    // secret.
    WriteFile(m_root / "content/Data/any.json", "1");
    // Both ways out are tried: climbing with "..", and an absolute path, which replaces the folder
    // it is joined to.
    for (const std::string& path : {std::string("../secret"), (m_root / "secret").string()})
    {
        EXPECT_FALSE(Utils::AssetPackLoad<TextAsset>(path));
        EXPECT_FALSE(AssetPackManager::GetFinalPath(path + ".json"));
        EXPECT_TRUE(SaveFile::Load(path + ".json").IsNull());
        EXPECT_FALSE(SaveFile::Save(path + ".json", 2));
    }
    // Two steps up, because this loader starts one folder deeper, in Data.
    EXPECT_TRUE(Utils::LoadJsonFile("../../secret").IsNull());
}

TEST_F(AssetsTest, FilesAreReplacedWholeOrNotAtAll)
{
    const auto files = m_root / "files";
    SaveFile::Save("a", 1);
    SaveFile::Save("b", 2);
    // Moving a file that does not exist must leave the target as it was.
    SaveFile::Move(files / "missing", files / "b");
    EXPECT_EQ(SaveFile::Load("b"), 2);
    SaveFile::Move(files / "a", files / "b");
    EXPECT_TRUE(SaveFile::Load("a").IsNull());

    SaveFile::Mkdir(files / "b.part"); // in the way of the draft
    EXPECT_FALSE(SaveFile::Save("b", 3));
    // The 1 came from "a" by the move above; the failed save has not touched it.
    EXPECT_EQ(SaveFile::Load("b"), 1);
}

TEST_F(AssetsTest, TextsFollowTheLanguageAndFallBackToEnglish)
{
    for (const char* language : {"English", "ChineseSimplified", "Japanese"})
        WriteFile(m_root / fmt::format("content/Text/{}.json", language),
                  Json::Object({{"root", Json::Object({{"hello", std::string(language) + " {0}"}})}}).Dump());
    TextData& texts = TextData::Instance();
    // Before a language is chosen a text is empty, and the key does not count as missed, as the
    // last check shows.
    EXPECT_EQ(Text("hello"), "");

    // Korean falls back to index 0. German keeps its index 2 but has no file here, so its text is
    // the English one. "Chinese" is taken as the simplified kind.
    const std::tuple<const char*, int, const char*> cases[] = {{"Japanese", 0, "Japanese 1"},
                                                               {"Korean", 0, "English 1"},
                                                               {"German", 2, "English 1"},
                                                               {"Chinese", 7, "ChineseSimplified 1"}};
    for (const auto& [language, index, hello] : cases)
    {
        texts.ChooseLanguage(language);
        EXPECT_EQ(texts.CurrentLanguageIndex(), index);
        EXPECT_EQ(Text("hello", 1), hello);
    }
    texts.SwitchToNextLanguage();
    // Without an argument the placeholder stays in the text.
    EXPECT_EQ(Text("hello"), "English {0}");
    EXPECT_EQ(Text("gap"), "?gap");
    EXPECT_THAT(texts.MissedKeys(), testing::ElementsAre("gap"));
}
} // namespace
