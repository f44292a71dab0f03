#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine
{

// One line typed by the player, shown in the child label "text"; the child "placeholder" shows while it is empty.
// A tap begins the edit; Enter or a tap elsewhere ends it. While editing, a caret blinks after the text: a bar that
// stood still would read as one more letter.
class InputField final : public Widget
{
public:
    Signal<const std::string&> EndEdit;

    explicit InputField(std::size_t maxCharacters = 40) : m_maxCharacters(maxCharacters) {}

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

    // UTF-8; a backspace takes a character away and a newline ends the edit.
    void Type(std::string_view typed);
    void SetEditing(bool isEditing);

    void OnCreate() override;
    void OnFrame() override;
    void OnTap() override;

    static constexpr float kCaretBlinkSeconds = 0.5f;

private:
    void Refresh();
    bool IsCaretShown() const;

    std::string m_text;
    std::size_t m_maxCharacters;
    bool m_isEditing = false;
    float m_caretSeconds = 0;
};

} // namespace engine
