#pragma once

#include "engine/ui/widgets/Control.h"

#include <string>

namespace engine {

class RectTransform;
class Text;

/// One line of text to type. A click starts the typing; Enter or a press elsewhere ends it.
class TextInput : public Control, public ClickHandler {
public:
    static void Describe(Fields<TextInput>& fields);

    const std::string& GetText() const { return m_text; }
    /// Drops control characters and whatever is beyond the greatest length.
    void SetText(std::string_view text);
    bool IsFocused() const { return m_focused; }

    Event<const std::string&>& ValueChanged() { return m_valueChanged; }
    Event<const std::string&>& EditEnded() { return m_editEnded; }

    void OnPointerClick(const PointerEvent&) override { m_focused = true; }

protected:
    void Awake() override { Show(); }
    void OnDisable() override { EndEdit(); }

private:
    void Update() override;
    void ReadKeys();
    void EndEdit();
    void Show();

    std::string m_text;
    int m_maxLength = 24;
    Ref<Text> m_label;
    Ref<SceneObject> m_placeholder;
    Ref<RectTransform> m_caret;
    bool m_focused = false;
    Event<const std::string&> m_valueChanged;
    Event<const std::string&> m_editEnded;
};

}  // namespace engine
