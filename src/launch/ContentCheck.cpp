#include "launch/ContentCheck.h"

#include "data/tables/DataMgr.h"
#include "data/tables/Table.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/graphics/Fonts.h"
#include "engine/mould/Mould.h"
#include "framework/scenes/SceneScaleData.h"
#include "framework/text/TextData.h"
#include "map/MainScene.h"
#include "map/world/MainMap.h"
#include "online/screens/SplashScene.h"
#include "online/screens/StartScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

using engine::Resources;

namespace
{

[[noreturn]] void Refuse(std::string_view problem)
{
    throw std::runtime_error(
        fmt::format("the game's content in {} is missing or incomplete ({}); install the game again",
                    Resources::Instance().ContentFolder().string(), problem));
}

// As the game reads them: the language's own, or else the default language's.
void CheckTexts(std::string_view systemLanguage)
{
    std::string name(Vantrel::TextData::TableNameOf(systemLanguage));
    auto texts = Resources::Instance().Load<engine::TextAsset>("Text/" + name);
    if (!texts)
    {
        name = Vantrel::TextData::DefaultLanguageName;
        texts = Resources::Instance().Load<engine::TextAsset>("Text/" + name);
    }
    if (!texts)
        Refuse(fmt::format("no texts for {}", name));

    const std::optional<engine::Json> document = engine::Json::Parse(texts->Text());
    if (!document || !Vantrel::TextData::IsTextTable(*document))
        Refuse(fmt::format("the texts for {} are damaged", name));
}

// A picture or a mould that a mould names and cannot find is a fault of the content, which here is the
// installation's: it goes into the refusal rather than into the log.
void CheckMould(std::string_view path)
{
    std::vector<std::string> lines;
    engine::Log::Instance().SetSink([&lines](std::string_view line) { lines.emplace_back(line); });
    const bool loads = Resources::Instance().Load<engine::Mould>(path) != nullptr;
    engine::Log::Instance().SetSink({});
    if (loads)
    {
        for (const std::string& line : lines)
            engine::Log::Debug(line);
        return;
    }

    constexpr std::string_view kFault = "fault: ";
    for (std::string_view line : lines)
        if (line.starts_with(kFault))
            Refuse(line.substr(kFault.size()));
    Refuse(fmt::format("no {}{}", path, engine::Mould::kExtension));
}

// The moulds of every screen and of the level's board, read as they will be read: with a screen's mould damaged, that
// screen would open as nothing and the button that leads there would seem to do nothing; with the board's, the game
// would end as a level opens. The folders are read, so that whatever the build has made counts. A tile set's moulds
// are left to the level, which refuses a board that it cannot show and keeps the life.
void CheckShippedMoulds()
{
    const std::filesystem::path& content = Resources::Instance().ContentFolder();
    std::vector<std::string> moulds;
    for (const std::string_view folder : {"UI", "InGame"})
    {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator entry(content / folder, error), end; !error && entry != end;
             entry.increment(error))
            if (entry->path().extension() == engine::Mould::kExtension)
                moulds.push_back(entry->path().lexically_relative(content).replace_extension().generic_string());
        if (error)
            Refuse(fmt::format("{} cannot be read", folder));
    }

    std::ranges::sort(moulds);
    for (const std::string& mould : moulds)
        CheckMould(mould);
}

// Without them the first text would end the game; a copy cut short is found only by opening it.
void CheckFonts()
{
    try
    {
        engine::Fonts::CheckFaces();
    }
    catch (const std::runtime_error& error)
    {
        Refuse(error.what());
    }
}

// A table that the game cannot read, or levels that the map cannot lay out, would leave the player on a screen that
// answers nothing. The shipped tables are read here, before any downloaded ones are.
void CheckTables()
{
    DataMgr tables;
    if (!tables.LoadAll())
        Refuse(tables.LoadError());
    try
    {
        Vantrel::SceneScaleData::LoadTable();
    }
    catch (const TableError& error)
    {
        Refuse(error.what());
    }
}

} // namespace

void CheckContent(std::string_view systemLanguage)
{
    if (!std::filesystem::is_directory(Resources::Instance().ContentFolder()))
        Refuse("there is no such folder");
    CheckTexts(systemLanguage);
    for (const std::string_view mould : {SplashScene::kMould, StartScene::kMould, MainScene::kWideMould,
                                         MainScene::kNarrowMould, MainMap::kHolderMould})
        CheckMould(mould);
    CheckShippedMoulds();
    CheckFonts();
    CheckTables();
}
