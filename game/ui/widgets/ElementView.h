#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace Views {

/// Exposes one value of a widget on the same object.
template <class TWidget, class TValue>
class ElementView : public engine::Component {
public:
    /// Empty while the object has none.
    Ref<TWidget> Widget() const {
        if (!m_widget) m_widget = GetComponent<TWidget>();
        return m_widget;
    }

    virtual TValue Value() const = 0;
    virtual void SetValue(const TValue& value) = 0;

private:
    mutable Ref<TWidget> m_widget;
};

class TextView : public ElementView<engine::Text, std::string> {
public:
    std::string Prefix;
    std::string Postfix;

    static void Describe(engine::Fields<TextView>& fields) {
        fields.Add("Prefix", &TextView::Prefix);
        fields.Add("Postfix", &TextView::Postfix);
    }

    /// The whole label, with its prefix and postfix.
    std::string Value() const override { return Widget()->GetText(); }
    void SetValue(const std::string& value) override { Widget()->SetText(Prefix + value + Postfix); }
};

class SliderView : public ElementView<engine::Slider, float> {
public:
    float Value() const override { return Widget()->GetValue(); }
    void SetValue(const float& value) override { Widget()->SetValue(value); }
};

}  // namespace Views
