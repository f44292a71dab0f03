/*
 * Turns a line of text into an action on the running game and a JSON reply. RunCommand() wraps the
 * line in Arguments, whose readers cut words off the front, so they must be called in the order of
 * the words. Answer() handles the reports itself and passes other commands to Act(), which drives
 * input, scenes and device state. Failures travel as exceptions up to RunCommand(), which makes a
 * reply of them.
 */
#include "driver/Commands.h"

#include "data/tables/DataMgr.h"
#include "driver/Driver.h"
#include "driver/Reports.h"
#include "framework/scenes/SceneManager.h"
#include "shell/Game.h"

#include <fmt/format.h>

#include <charconv>

using engine::Json;
using namespace Vantrel;

namespace
{

// Keeps the cast of a level number to int in range, as a 32-bit int ends a little above 2.1e9.
constexpr double kLargestNumber = 1e9;
constexpr float kLongestStartSeconds = 60;

// The words of a command, taken from left to right.
class Arguments
{
public:
    explicit Arguments(std::string_view line) : m_rest(line) { Trim(); }

    bool IsEmpty() const { return m_rest.empty(); }
    // Looks at the first character only, so tap takes a name that begins with a digit or a minus
    // for a point.
    bool StartsWithNumber() const { return m_rest.find_first_of("-0123456789") == 0; }
    // Leaves nothing behind, so a second call gives an empty string.
    std::string Rest() { return std::string(std::exchange(m_rest, {})); }

    std::string Word()
    {
        if (IsEmpty())
            throw DriverError("an argument is missing");
        const std::string word(m_rest.substr(0, m_rest.find(' ')));
        // Trimming after each word lets several spaces stand between two words, and keeps
        // IsEmpty() right about whether a word is left.
        m_rest.remove_prefix(word.size());
        Trim();
        return word;
    }

    double Number()
    {
        const std::string word = Word();
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The word must be a number to its very end, so 12px fails. The negated comparison also
        // refuses NaN, which from_chars() accepts.
        if (error != std::errc() || *end != '\0' || !(std::abs(number) <= kLargestNumber))
            throw DriverError(fmt::format("{} is not a number", word));
        return number;
    }

    // Braces evaluate from left to right, so the first number becomes the first coordinate.
    engine::Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

private:
    void Trim()
    {
        // On blank text both searches give npos: min() caps the first at the size, and adding 1
        // wraps the second to 0, which leaves an empty view.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r"), m_rest.size()));
        m_rest = m_rest.substr(0, m_rest.find_last_not_of(" \t\r") + 1);
    }

    std::string_view m_rest;
};

SceneData ToSceneData(const std::string& text)
{
    // No text counts as an empty object, so a scene can be pushed without data.
    const std::optional<Json> object = text.empty() ? Json::Object() : Json::Parse(text);
    if (!object || !object->IsObject())
        throw DriverError("the data is not a JSON object");

    SceneData data;
    for (const auto& [key, value] : object->Members())
    {
        // Nulls are left out, while arrays and nested objects go in as Json.
        if (value.IsBool())
            data.Set({key, value.AsBool()});
        else if (value.IsInteger())
            data.Set({key, value.AsInt()});
        else if (value.IsDouble())
            data.Set({key, value.AsFloat()});
        else if (value.IsString())
            data.Set({key, value.AsString()});
        else if (!value.IsNull())
            data.Set({key, value});
    }
    return data;
}

void Push(Arguments& arguments)
{
    const std::string name = arguments.Word();
    if (!SceneManager::Instance().PushScene(name, ToSceneData(arguments.Rest())))
        throw DriverError(fmt::format("{} is unknown, already on top, or has no screen to open over", name));
}

void EnterLevel(Driver& driver, Arguments& arguments)
{
    const double number = arguments.Number();
    const int level = static_cast<int>(number);
    // The splash screen loads the tables, and would change the screen again when it ends.
    if (!driver.WaitUntil([] { return Game::Instance().IsStart(); }, kLongestStartSeconds))
        throw DriverError("the game has not got past its splash screen");
    // A number such as 2.5 was cut to 2 above, so the comparison refuses it instead of opening
    // level 2.
    if (level != number || !DataMgr::Instance().HasLevel(level))
        throw DriverError(fmt::format("there is no level {}", number));
    SceneManager::Instance().ChangeToScene("LevelScene", {{"level", level}, {"replay", arguments.Rest()}});
}

void Drag(Driver& driver, Arguments& arguments)
{
    // Read in a statement of its own, since the order in which the arguments of a call are
    // evaluated is not fixed.
    const engine::Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

bool IsOn(const std::string& state)
{
    if (state != "on" && state != "off")
        throw DriverError("expected on or off");
    return state == "on";
}

void Act(Driver& driver, const std::string& command, Arguments& arguments)
{
    if (command == "wait")
        driver.Wait(static_cast<float>(arguments.Number()));
    else if (command == "tap" && arguments.StartsWithNumber())
        driver.Tap(arguments.Point());
    else if (command == "tap")
        driver.Tap(arguments.Rest());
    else if (command == "drag")
        Drag(driver, arguments);
    else if (command == "pinch")
        driver.Pinch(static_cast<float>(arguments.Number()));
    else if (command == "type")
        driver.Type(arguments.Rest());
    else if (command == "level")
        EnterLevel(driver, arguments);
    else if (command == "push")
        Push(arguments);
    else if (command == "skip")
        driver.Skip(arguments.Number());
    else if (command == "network")
        engine::Device::Instance().SetReachable(IsOn(arguments.Word()));
    else if (command == "background" || command == "foreground")
        driver.App().SetInBackground(command == "background");
    else if (command == "focus")
        driver.App().SetHasFocus(IsOn(arguments.Word()));
    else if (command == "shot")
        driver.Shot(arguments.Rest());
    else
        throw DriverError(fmt::format("unknown command {}", command));
}

Json Answer(Driver& driver, Arguments arguments)
{
    const std::string command = arguments.Word();
    if (command == "state")
        return Reports::State();
    if (command == "tree")
        return Reports::Tree();
    if (command == "board")
        return Reports::Tiles();
    Act(driver, command, arguments);
    return Json::Object();
}

} // namespace

Json RunCommand(Driver& driver, std::string_view line)
try
{
    Json reply = Json::Object({{"ok", true}});
    // The loop's own initializer holds the answer, so that it lives as long as the walk over its
    // members.
    for (const Json answer = Answer(driver, Arguments(line)); const auto& [key, value] : answer.Members())
        reply.Set(key, value);
    return reply;
}
catch (const std::exception& error)
{
    // The try block spans the whole function, so a missing or malformed argument gets a reply just
    // as a failed action does.
    return Json::Object({{"ok", false}, {"error", error.what()}});
}
