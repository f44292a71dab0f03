/*
 * Checks two gates a player meets before the first screen: the parsing of the command line and the
 * check of the content folder. The option test feeds argument lists to the parser and compares
 * both the exception and the terminal output with an expected fragment. The content tests share
 * one temporary copy of the content, which each case damages, checks and then repairs, so the
 * cases depend on every repair being complete. A refusal reaches the assertions as plain text,
 * with an empty string standing for a pass.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "launch/ContentCheck.h"
#include "launch/LaunchOptions.h"
#include "shell/Screens.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>

namespace
{
using testing::AllOf;
using testing::HasSubstr;

LaunchOptions Parse(std::vector<std::string> arguments)
{
    // The program name has to go in before any pointer is taken: an insertion can move the
    // strings, and the pointers collected below would then dangle. They stay valid during the call
    // because the vector is a by-value parameter that is not touched again.
    arguments.insert(arguments.begin(), "tessorin");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return LaunchOptions::FromCommandLine(LaunchOptions::Program::Game, static_cast<int>(argv.size()), argv.data());
}

TEST(LaunchOptions, RefusesBadOptionsWithTheParsersMessage)
{
    // A good command line comes first, so that the refusals below cannot be explained by a parser
    // that refuses everything. It also shows that a language may be written in lower case.
    EXPECT_EQ(Parse({"--size", "1600x900", "--language", "german"}).screen.width, 1600);

    // Each row pairs the arguments with a fragment the message must contain. For example, 900x720
    // is 5:4, narrower than the 4:3 that the refusal names. The last row passes an empty value,
    // which is refused by the option's name because there is no value to quote.
    for (const auto& [arguments, problem] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{{{"--size", "900x720"}, "4:3"},
                                                                       {{"--language", "Klingon"}, "Klingon"},
                                                                       {{"--app-centre", "ftp://x"}, "http"},
                                                                       {{"--no-such-option"}, "--no-such-option"},
                                                                       {{"--data-dir", ""}, "--data-dir"}})
    {
        // GoogleTest allows one capture of stderr at a time, so each round must fetch its own.
        // That is why the fetch stands after the try block, where both the refusal and an
        // unexpected success lead.
        testing::internal::CaptureStderr();
        try
        {
            Parse(arguments);
            ADD_FAILURE() << arguments[0] << " was taken";
        }
        catch (const BadOptions& error)
        {
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
        // Still on the terminal, for whoever started the game there.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(problem)) << arguments[0];
    }
}

// A copy of what the screens read from the content folder, from which a test takes pieces away.
class ContentCheck : public testing::Test
{
protected:
    // Runs once for the suite, as copying the folders for every test would be slow. The price is
    // that a test must put back whatever it takes away.
    static void SetUpTestSuite()
    {
        s_installed = std::make_unique<TempDir>();
        for (const char* folder : {"Text", "Data", "UI", "Img", "InGame", "Tile", "Fonts"})
            std::filesystem::copy(engine::Resources().ContentFolder() / folder, *s_installed / folder,
                                  std::filesystem::copy_options::recursive);
    }
    static void TearDownTestSuite() { s_installed.reset(); }

    // The message of the refusal, or empty when the content passes.
    static std::string Check(const std::filesystem::path& folder, std::string_view language)
    {
        engine::Services services;
        engine::Services::Install(std::make_unique<engine::Resources>(folder, folder / "packs"));
        RegisterScreens(); // the moulds name their scripts
        try
        {
            CheckContent(language);
            // Passing takes more than the absence of an exception: the check must not have logged
            // a fault either. A failed expectation here marks the test as failed although the
            // function still returns the empty string.
            EXPECT_THAT(engine::Log::Instance().TakeFaults(), testing::IsEmpty());
            return "";
        }
        catch (const std::runtime_error& error)
        {
            return error.what();
        }
    }

    static std::unique_ptr<TempDir> s_installed;
};

std::unique_ptr<TempDir> ContentCheck::s_installed;

TEST_F(ContentCheck, PassesWhatTheContentBuildMakes)
{
    EXPECT_EQ(Check(engine::Resources().ContentFolder(), "English"), "");
    // The same check on the copy proves that the seven copied folders are enough. Without it, a
    // refusal in the next test could come from an incomplete copy instead of the damage done
    // there.
    EXPECT_EQ(Check(s_installed->Path(), "Chinese"), "");
}

TEST_F(ContentCheck, RefusesAFolderWithoutWhatTheScreensNeed)
{
    const std::filesystem::path folder = s_installed->Path();
    // Called while the table below is being built, before the first case damages anything, so the
    // sizes are those of whole files.
    const auto half = [&folder](const char* file) { return std::filesystem::file_size(folder / file) / 2; };
    EXPECT_THAT(Check(folder / "missing", "English"), HasSubstr(folder.string() + "/missing is missing"));

    // One way to break the content. With neither damage nor keptBytes the file is just missing;
    // keptBytes wins if both are set. An empty problem means that the content must still pass.
    struct Case
    {
        std::string file;
        std::string language;
        std::string problem;
        std::string damage;        // in place of the file, which is otherwise taken away
        std::size_t keptBytes = 0; // or else the file is cut short
    };
    // Klingon has no texts, so the check turns to English, and with English gone too the message
    // names English. The French row is the reverse: its file is missing, but English is there and
    // the content passes.
    for (const auto& [file, language, problem, damage, keptBytes] : std::vector<Case>{
             {"Text/English.json", "English", "no texts for English"},
             {"Text/English.json", "Klingon", "no texts for English"},
             {"Text/French.json", "French", ""}, // the game falls back on English
             {"Text/German.json", "German", "the texts for German are damaged", R"({"root": {"ok": "ja", "bad": 1}})"},
             {"Text/English.json", "English", "the texts for English are damaged", R"({"root": {)"},
             {"Text/English.json", "English", "the texts for English are damaged", "[]"},
             {"Text/English.json", "English", "the texts for English are damaged", "{}"},
             {"Text/English.json", "English", "the texts for English are damaged", R"({"root": []})"},
             {"Data", "English", "Table level_data is missing"},
             {"Data/level_data.json", "English", "Table level_data is missing or is not JSON", "", 40},
             {"Data/level_data.json", "English", "Table level_data has no rows", R"({"root": {"level_data": []}})"},
             {"Data/scene_scale_data.json", "English", "Table scene_scale_data", "[]"},
             {"UI/Login/start.xml", "English", "no UI/Login/start.xml"},
             {"UI/Login/kit.xml", "English", "UI/Login/kit"},
             {"UI/MainMenu/main_menu2.xml", "English", "no UI/MainMenu/main_menu2.xml"},
             {"UI/MainMenu/main_menu_holder_content.xml", "English", "no UI/MainMenu/main_menu_holder_content.xml"},
             {"Img/Bg/title.png", "English", "Img/Bg/title"},
             {"Img/Mascot/body.png", "English", "Img/Mascot/body"},
             // Screens that come later: the level card, the level's own, the board, and what only they use.
             {"UI/ChooseLevelAndLevelWin/choose_level.xml", "English",
              "UI/ChooseLevelAndLevelWin/choose_level.xml:", "", half("UI/ChooseLevelAndLevelWin/choose_level.xml")},
             {"UI/GameScene/hud.xml", "English", "UI/GameScene/hud.xml:", "", half("UI/GameScene/hud.xml")},
             {"InGame/tile_size.xml", "English", "InGame/tile_size.xml:", "", half("InGame/tile_size.xml")},
             {"UI/ChooseLevelAndLevelWin/kit.xml", "English", "the missing mould \"UI/ChooseLevelAndLevelWin/kit\""},
             {"Img/Icon/endless.png", "English", "the missing sprite \"Img/Icon/endless\""},
             {"Fonts/fallback.ttf", "English", "the font Fonts/fallback cannot be loaded"},
             {"Fonts/main.ttf", "English", "the font Fonts/main cannot be loaded", "", 20'000}})
    {
        // A rename works for a whole folder as well as for a file, which the "Data" row relies on.
        std::filesystem::rename(folder / file, folder / "aside");
        if (keptBytes > 0)
        {
            // Both streams are binary so that the kept bytes are an exact prefix of the file. They
            // are temporaries, closed at the end of their statements, so the data is on disk
            // before the check reads it.
            std::string bytes(keptBytes, '\0');
            std::ifstream(folder / "aside", std::ios::binary)
                .read(bytes.data(), static_cast<std::streamsize>(keptBytes));
            std::ofstream(folder / file, std::ios::binary) << bytes;
        }
        else if (!damage.empty())
            std::ofstream(folder / file) << damage;
        const std::string refusal = Check(folder, language);
        // Removing a path that does not exist is no error, so this line also serves the cases that
        // put nothing in the file's place. The original then returns under its old name for the
        // next case.
        std::filesystem::remove(folder / file);
        std::filesystem::rename(folder / "aside", folder / file);
        if (problem.empty())
            EXPECT_EQ(refusal, "") << file;
        else
            EXPECT_THAT(refusal,
                        AllOf(HasSubstr(problem), HasSubstr(folder.string()), HasSubstr("install the game again")))
                << file << " for " << language;
    }
}

} // namespace
