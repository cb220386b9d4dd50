/*
 * Edits a line of UTF-8 text while it has the focus, which a click gives and `EndEdit` takes away.
 * Each focused frame reads the keys and then refreshes the label, placeholder and caret, so the
 * end of typing shows in the same frame. Every change of the text passes through `SetText`, which
 * filters it and announces real changes only.
 */
#include "engine/ui/widgets/TextInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/pointer/Pointer.h"
#include "engine/ui/text/Text.h"

namespace engine {

namespace {

constexpr float kBlinkSeconds = 1;

bool StartsCharacter(unsigned char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (byte & 0xC0) != 0x80;
}

bool IsControl(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

std::string WithoutLastCharacter(const std::string& text) {
    const auto last = std::find_if(text.rbegin(), text.rend(), StartsCharacter);
    // The base of a reverse iterator lies one past its byte, so stepping back cuts off the whole
    // character: after "a", a two-byte character goes with both bytes.
    return last == text.rend() ? std::string() : std::string(text.begin(), std::prev(last.base()));
}

}  // namespace

void TextInput::Describe(Fields<TextInput>& fields) {
    fields.Extends<Control>();
    fields.Add("text", &TextInput::m_text);
    fields.Add("maxLength", &TextInput::m_maxLength);
    fields.Add("label", &TextInput::m_label);
    fields.Add("placeholder", &TextInput::m_placeholder);
    fields.Add("caret", &TextInput::m_caret);
}

void TextInput::SetText(std::string_view text) {
    std::string accepted;
    for (int length = 0; const char byte : text) {
        if (IsControl(byte)) continue;
        // The limit counts characters, not bytes, and stopping at a first byte leaves no character
        // cut in half.
        if (StartsCharacter(byte) && ++length > m_maxLength) break;
        accepted += byte;
    }
    // `ReadKeys` comes here every focused frame, mostly with nothing typed.
    if (accepted == m_text) return;
    m_text = accepted;
    Show();
    // Passes the local copy, which stays the same if a handler sets the text again.
    m_valueChanged.Raise(accepted);
}

void TextInput::Update() {
    if (!m_focused) return;
    ReadKeys();
    Show();
}

void TextInput::ReadKeys() {
    if (Input::WasPressed(Key::Backspace)) SetText(WithoutLastCharacter(m_text));
    SetText(m_text + Input::TypedText());
    const bool pressedElsewhere = Input::WasPressed(Key::Pointer) && Pointer::Selected().Get() != &Object();
    if (pressedElsewhere || Input::WasPressed(Key::Enter)) EndEdit();
}

void TextInput::EndEdit() {
    // The focus is dropped before the event, so a handler that ends the edit again raises nothing
    // more.
    if (std::exchange(m_focused, false)) m_editEnded.Raise(m_text);
}

void TextInput::Show() {
    // Typed markup must appear as typed.
    m_label->SetRich(false);
    m_label->SetText(m_text);
    if (m_placeholder) m_placeholder->SetActive(m_text.empty() && !m_focused);
    if (!m_caret) return;
    m_caret->Object().SetActive(m_focused && Repeat(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2);
    // Uses the label's size after its new text is set, so the caret follows the last character.
    m_caret->SetAnchoredPosition({m_label->RenderedSize().x, m_caret->AnchoredPosition().y});
}

}  // namespace engine
