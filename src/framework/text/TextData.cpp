/*
 * Loads one language's table of texts and looks texts up in it by key. ChooseLanguage sets the
 * index and calls loadText, which merges the loaded file with the shipped texts; Item then reads
 * the result and records the keys it misses.
 */
#include "framework/text/TextData.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "framework/assets/AssetLoading.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantrel
{
namespace
{

// The texts that the game was built with, in that language or else in the default one; null when neither is there.
engine::Json ShippedTexts(std::string_view languageName)
{
    for (const std::string_view name : {languageName, TextData::DefaultLanguageName})
    {
        if (const auto asset = engine::Resources::Instance().Load<engine::TextAsset>(fmt::format("Text/{}", name)))
            return engine::Json::Parse(asset->Text()).value_or(engine::Json());
    }
    return {};
}

} // namespace

std::string TextData::Item(std::string_view key) const
{
    if (!m_textDictionary)
        return {};
    if (const auto entry = m_textDictionary->find(key); entry != m_textDictionary->end())
        return entry->second;
    m_missedKeys.emplace(key);
    return fmt::format("?{}", key);
}

void TextData::ChooseLanguage(std::string_view language)
{
    const std::string_view name = TableNameOf(language);
    // "ChineseSimplified" gives 7; an unsupported language gives -1, raised to 0, which is the
    // default language.
    m_currentLanguageIndex = std::max(GetLanguageIndex(name), 0);
    loadText(name);
}

void TextData::SwitchToNextLanguage()
{
    // Wraps round: from index 7 of 8 languages the next is 8 % 8 = 0.
    ChooseLanguage(SupportedLanguages[(m_currentLanguageIndex + std::size_t{1}) % SupportedLanguages.size()]);
}

void TextData::loadText(std::string_view languageName)
{
    // Dropped first, so after a failed load no table is left and Item returns empty text instead
    // of the previous language.
    m_textDictionary.reset();
    const engine::Json document = Utils::LoadTextJsonFile(languageName, DefaultLanguageName);
    try
    {
        Table table;
        for (const auto& [key, text] : document["root"].Members())
            table.emplace(key, text.AsString());
        // Downloaded texts may be older than the game and lack the keys it has gained since.
        if (const engine::Json shipped = ShippedTexts(languageName); IsTextTable(shipped))
        {
            // emplace keeps an entry that exists, so a shipped text fills a gap but does not
            // replace a loaded one.
            for (const auto& [key, text] : shipped["root"].Members())
                table.emplace(key, text.AsString());
        }
        // Stored once complete; an exception above leaves no half-filled table behind.
        m_textDictionary = std::move(table);
    }
    catch (const engine::JsonError& error)
    {
        engine::Log::Error(fmt::format("cannot load the texts for {}: {}", languageName, error.what()));
    }
}

bool TextData::IsTextTable(const engine::Json& document)
{
    const engine::Json* root = document.Find("root");
    // An empty "root" object passes, while a single value that is not a string fails the whole
    // file.
    return root && root->IsObject() && std::ranges::all_of(root->Members(), [](const engine::Json::Member& member) {
               return member.value.IsString();
           });
}

int TextData::GetLanguageIndex(std::string_view language)
{
    const auto found = std::ranges::find(SupportedLanguages, language);
    return found != SupportedLanguages.end() ? static_cast<int>(found - SupportedLanguages.begin()) : -1;
}

} // namespace Vantrel
