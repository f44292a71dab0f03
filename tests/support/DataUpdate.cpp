/*
 * Builds an update by changing one member in each of two built-in files, writing them to a
 * temporary folder and running the publisher's tool on it.
 */
#include "support/DataUpdate.h"

#include "engine/assets/Resources.h"
#include "support/Command.h"

using engine::Json;

namespace
{

Json BuiltIn(const char* file)
{
    return Json::Parse(engine::ReadFile(engine::Resources::Instance().ContentFolder() / file).value()).value();
}

} // namespace

std::string MakeUpdate(const std::filesystem::path& output, const std::filesystem::path& content,
                       std::string_view arguments)
{
    // The paths are quoted but the arguments are not, so they can carry several options and quotes
    // of their own.
    return RunCommand(fmt::format("python3 -B '{}/tools/content/make_update.py' '{}' {} --content '{}'",
                                  TESSORIN_SOURCE_DIR, output.string(), arguments, content.string()));
}

void DataUpdate::Publish(const std::filesystem::path& servicesDir) const
{
    Json table = BuiltIn("Data/game_config.json");
    table.Edit("root").Edit("game_config").Edit(std::size_t{0}).Set(gameConfigMember, value);
    Json texts = BuiltIn("Text/English.json");
    texts.Edit("root").Set("start_play", playButtonText);

    const TempDir content;
    WriteFile(content / "Data/game_config.json", table.Dump());
    WriteFile(content / "Text/English.json", texts.Dump());
    // Written last, so an entry with the path of either file above replaces it.
    for (const auto& [file, bytes] : files)
        WriteFile(content / file, bytes);
    MakeUpdate(servicesDir / "resources", content.Path(), "'*' " + options);
}
