#include "launch/LaunchOptions.h"

#include <gmock/gmock.h>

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

} // namespace
