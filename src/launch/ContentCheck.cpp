#include "launch/ContentCheck.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/graphics/Fonts.h"
#include "engine/mould/Mould.h"
#include "framework/text/TextData.h"
#include "online/screens/SplashScene.h"
#include "online/screens/StartScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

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

// The typefaces are read only when a text first needs them.
void CheckFonts()
{
    for (const std::string_view face : engine::Fonts::kFaces)
    {
        const std::string file = fmt::format("{}{}", face, engine::Fonts::kExtension);
        std::ifstream stream(Resources::Instance().ContentFolder() / file, std::ios::binary);
        if (stream.get() == std::ifstream::traits_type::eof())
            Refuse(fmt::format("cannot read {}", file));
    }
}

} // namespace

void CheckContent(std::string_view systemLanguage)
{
    if (!std::filesystem::is_directory(Resources::Instance().ContentFolder()))
        Refuse("there is no such folder");
    CheckTexts(systemLanguage);
    for (const std::string_view mould : {SplashScene::kMould, StartScene::kMould})
        CheckMould(mould);
    CheckFonts();
}
