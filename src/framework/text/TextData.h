#pragma once

#include "engine/core/Services.h"
#include "framework/text/FormatText.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine
{
class Json;
}

namespace Vantrel
{

// Every text the player reads, in one language, by key.
class TextData : public engine::Service<TextData>
{
public:
    static constexpr std::string_view DefaultLanguageName = "English";
    static constexpr std::array<std::string_view, 8> SupportedLanguages = {
        "English", "French", "German", "Spanish", "Portuguese", "Italian", "Turkish", "ChineseSimplified"};

    // "?" and the key when the table lacks it, so that the gap shows; empty while no table is loaded.
    std::string Item(std::string_view key) const;
    bool Has(std::string_view key) const { return m_textDictionary && m_textDictionary->contains(key); }
    // The keys that Item has not found so far.
    const std::set<std::string>& MissedKeys() const { return m_missedKeys; }

    // Takes the name of a system language. One without a table gets the default language's texts.
    void ChooseLanguage(std::string_view language);
    // The name of the table that a system language asks for first.
    static std::string_view TableNameOf(std::string_view language)
    {
        return language == "Chinese" ? "ChineseSimplified" : language;
    }
    void SwitchToNextLanguage();
    // A key that downloaded texts lack comes from the shipped texts of the same language.
    void loadText(std::string_view languageName);
    // Whether a file of texts has the one shape that can be shown: an object "root" from keys to texts.
    static bool IsTextTable(const engine::Json& document);

    // -1 for a language that is not supported.
    static int GetLanguageIndex(std::string_view language);
    int CurrentLanguageIndex() const { return m_currentLanguageIndex; }
    void SetCurrentLanguageIndex(int index) { m_currentLanguageIndex = index; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::optional<Table> m_textDictionary;
    mutable std::set<std::string> m_missedKeys;
    int m_currentLanguageIndex = 0;
};

// The text of that key, with its places filled when arguments are given.
template <class... Arguments>
std::string Text(std::string_view key, const Arguments&... arguments)
{
    if constexpr (sizeof...(Arguments) == 0)
        return TextData::Instance().Item(key);
    else
        return FormatText(TextData::Instance().Item(key), arguments...);
}

} // namespace Vantrel
