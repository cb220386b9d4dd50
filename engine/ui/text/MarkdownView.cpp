/*
 * Keeps a markdown source, shows it as rich text through Text, and turns clicks on links into an
 * event.
 */
#include "engine/ui/text/MarkdownView.h"

#include "engine/ui/text/Markdown.h"
#include "engine/ui/text/Text.h"

namespace engine {

void MarkdownView::Describe(Fields<MarkdownView>& fields) {
    fields.Add("source", &MarkdownView::m_source);
}

void MarkdownView::SetSource(std::string markdown) {
    m_source = std::move(markdown);
    Show();
}

void MarkdownView::OnPointerClick(const PointerEvent& event) {
    // A click beside the links raises nothing.
    if (const auto address = GetComponent<Text>()->LinkAt(event.position)) m_linkClicked.Raise(*address);
}

void MarkdownView::Show() {
    GetComponent<Text>()->SetText(MarkdownToRichText(m_source));
}

}  // namespace engine
