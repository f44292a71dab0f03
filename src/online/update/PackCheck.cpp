/*
 * Finds out whether a downloaded pack of texts or of a level layout holds something that the game
 * can use. FindFault chooses the kind by the start of the file name, loads the asset, parses it as
 * JSON and gives it to the check of that kind.
 */
#include "online/update/PackCheck.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/TextAsset.h"
#include "engine/formats/Json.h"
#include "framework/assets/AssetLoading.h"
#include "framework/text/TextData.h"
#include "level/rules/LevelLayout.h"

#include <fmt/format.h>

using engine::Json;

namespace PackCheck
{
namespace
{

std::optional<std::string> FindTextsFault(const Json& document)
{
    if (Vantrel::TextData::IsTextTable(document))
        return std::nullopt;
    return "its texts are not an object \"root\" of texts";
}

std::optional<std::string> FindLayoutFault(const Json& document)
{
    try
    {
        if (!document.IsObject())
            return "its layout is not an object";
        // Built only for the checks made on the way; the layout itself is dropped.
        LevelLayout::FromJson(document);
        return std::nullopt;
    }
    catch (const InvalidLayout& error)
    {
        return fmt::format("its layout is not a board: {}", error.what());
    }
}

// A pack is named after the path of the asset that it holds: "text_english" holds "Text/English".
struct Kind
{
    std::string folder;
    std::optional<std::string> (*findFault)(const Json& document);
};

const Kind kKinds[] = {{"Text/", FindTextsFault}, {"Level/", FindLayoutFault}};

} // namespace

std::optional<std::string> FindFault(const std::filesystem::path& pack)
{
    const std::string packName = pack.filename().string();
    for (const Kind& kind : kKinds)
    {
        const std::string prefix = Vantrel::Utils::PackNameOf(kind.folder);
        // A name that is only the prefix leaves no asset to ask for. With "text_english" the part
        // after "text_" is loaded, which is "english".
        if (!packName.starts_with(prefix) || packName.size() == prefix.size())
            continue;

        const auto archive = engine::AssetPack::Open(pack);
        if (!archive)
            return "it is not a pack";
        // A pack without the asset leaves the game to the shipped one.
        const auto asset = archive->Load<engine::TextAsset>(packName.substr(prefix.size()));
        if (!asset)
            return std::nullopt;
        const std::optional<Json> document = Json::Parse(asset->Text());
        return document ? kind.findFault(*document) : "it is not JSON";
    }
    // Reached by names of no known kind, such as the save and the records in the same folder.
    return std::nullopt;
}

} // namespace PackCheck
