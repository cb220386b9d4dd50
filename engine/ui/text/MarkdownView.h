#pragma once

#include "engine/core/Color.h"
#include "engine/ui/pointer/PointerTarget.h"

#include <string>

namespace engine {

/// Shows a markdown document in the `Text` of its object: headings, emphasis, lists, quotes, code and links.
class MarkdownView : public Component, public ClickHandler {
public:
    static void Describe(Fields<MarkdownView>& fields);

    const std::string& Source() const { return m_source; }
    void SetSource(std::string markdown);

    /// Raised with the link's address, which is as trustworthy as the document.
    Event<const std::string&>& LinkClicked() { return m_linkClicked; }

    void OnPointerClick(const PointerEvent& event) override;
    bool IsButton() const override { return false; }

protected:
    void Awake() override { Show(); }

private:
    void Show();

    std::string m_source;
    Event<const std::string&> m_linkClicked;
};

}  // namespace engine
