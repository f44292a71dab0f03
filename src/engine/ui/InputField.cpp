/*
 * Edits a line of UTF-8 text and mirrors it into child nodes through Refresh. A tap or a newline
 * does not touch m_isEditing itself: it goes to PointerRouter::Focus, which calls SetEditing on
 * the fields that lose and gain the keyboard.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"

#include <cmath>

namespace engine
{
namespace
{

bool ContinuesCharacter(char byte)
{
    // UTF-8 marks the later bytes of a character with the top bits 10, such as 0xA9 in the pair
    // 0xC3 0xA9.
    return (byte & 0xC0) == 0x80;
}

void DropLastCharacter(std::string& text)
{
    while (!text.empty() && ContinuesCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void InputField::OnCreate()
{
    Widget::OnCreate();
    Refresh();
}

void InputField::OnFrame()
{
    if (!m_isEditing)
        return;
    const bool wasShown = IsCaretShown();
    // The time runs round a cycle of one second: the caret shows in the first half and is hidden
    // in the second.
    m_caretSeconds = std::fmod(m_caretSeconds + Time::Delta(), 2 * kCaretBlinkSeconds);
    if (IsCaretShown() != wasShown)
        Refresh();
}

bool InputField::IsCaretShown() const
{
    return m_isEditing && m_caretSeconds < kCaretBlinkSeconds;
}

void InputField::OnTap()
{
    PointerRouter::Instance().Focus(this);
}

void InputField::SetText(std::string text)
{
    m_text = std::move(text);
    Refresh();
}

void InputField::Type(std::string_view typed)
{
    const std::size_t newline = typed.find('\n');
    // Without a newline this takes the whole string; whatever follows a newline is dropped.
    for (const char byte : typed.substr(0, newline))
    {
        if (byte == '\b')
            DropLastCharacter(m_text);
        else
            m_text += byte;
    }
    // The limit counts characters, not bytes, so it is applied once all the bytes are in and no
    // character is left half added.
    while (DecodeUtf8(m_text).size() > m_maxCharacters)
        DropLastCharacter(m_text);

    // The caret stands still while the player types.
    m_caretSeconds = 0;
    Refresh();
    // Comes last, so that EndEdit reports the finished text.
    if (newline != typed.npos)
        PointerRouter::Instance().Focus({});
}

void InputField::SetEditing(bool isEditing)
{
    m_isEditing = isEditing;
    m_caretSeconds = 0;
    Refresh();
    // Passes a copy, so a handler that calls SetText does not change the string that later
    // handlers receive.
    if (!isEditing)
        EndEdit.Fire(std::string(m_text));
}

void InputField::Refresh()
{
    GetNode().Require<Label>("text")->SetText(IsCaretShown() ? m_text + "|" : m_text);
    if (const NodeRef placeholder = GetNode().FindChild("placeholder"))
        placeholder->SetActive(m_text.empty() && !m_isEditing);
}

} // namespace engine
