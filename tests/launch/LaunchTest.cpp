#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "launch/ContentCheck.h"
#include "launch/LaunchOptions.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>

namespace
{
using testing::HasSubstr;

LaunchOptions Parse(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "tessorin");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return LaunchOptions::FromCommandLine(LaunchOptions::Program::Game, static_cast<int>(argv.size()), argv.data());
}

TEST(LaunchOptions, RefusesBadOptionsWithTheParsersMessage)
{
    EXPECT_EQ(Parse({"--size", "1600x900", "--language", "german"}).screen.width, 1600);

    for (const auto& [arguments, problem] :
         std::vector<std::pair<std::vector<std::string>, std::string>>{{{"--size", "900x720"}, "4:3"},
                                                                       {{"--language", "Klingon"}, "Klingon"},
                                                                       {{"--app-centre", "ftp://x"}, "http"},
                                                                       {{"--no-such-option"}, "--no-such-option"}})
    {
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

// A copy of what the first screens read from the content folder, from which a test takes pieces away.
class ContentCheck : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_installed = std::make_unique<TempDir>();
        for (const char* folder : {"Text", "UI", "Img", "Fonts"})
            std::filesystem::copy(engine::Resources().ContentFolder() / folder, *s_installed / folder,
                                  std::filesystem::copy_options::recursive);
    }
    static void TearDownTestSuite() { s_installed.reset(); }

    // The message of the refusal, or empty when the content passes.
    static std::string Check(const std::filesystem::path& folder, std::string_view language)
    {
        engine::Services services;
        engine::Services::Install(std::make_unique<engine::Resources>(folder, folder / "packs"));
        try
        {
            CheckContent(language);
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
    EXPECT_EQ(Check(s_installed->Path(), "Chinese"), "");
}

TEST_F(ContentCheck, RefusesAFolderWithoutWhatTheTitleScreenNeeds)
{
    const std::filesystem::path folder = s_installed->Path();
    EXPECT_THAT(Check(folder / "missing", "English"), HasSubstr(folder.string() + "/missing is missing"));

    struct Case
    {
        std::string file;
        std::string language;
        std::string problem;
        std::string damage; // in place of the file, which is otherwise taken away
    };
    for (const auto& [file, language, problem, damage] : std::vector<Case>{
             {"Text/English.json", "English", "no texts for English"},
             {"Text/English.json", "Klingon", "no texts for English"},
             {"Text/French.json", "French", ""}, // the game falls back on English
             {"Text/German.json", "German", "the texts for German are damaged", R"({"root": {"ok": "ja", "bad": 1}})"},
             {"Text/English.json", "English", "the texts for English are damaged", R"({"root": {)"},
             {"UI/Login/start.xml", "English", "no UI/Login/start.xml"},
             {"UI/Login/kit.xml", "English", "UI/Login/kit"},
             {"Img/Bg/title.png", "English", "Img/Bg/title"},
             {"Img/Mascot/body.png", "English", "Img/Mascot/body"},
             {"Fonts/fallback.ttf", "English", "cannot read Fonts/fallback.ttf"}})
    {
        std::filesystem::rename(folder / file, folder / "aside");
        if (!damage.empty())
            std::ofstream(folder / file) << damage;
        const std::string refusal = Check(folder, language);
        std::filesystem::rename(folder / "aside", folder / file);
        if (problem.empty())
            EXPECT_EQ(refusal, "") << file;
        else
            EXPECT_THAT(refusal, HasSubstr(problem)) << file << " for " << language;
    }
}

} // namespace
