/*
 * Draws the debug console as one ImGui window over the whole display and passes edits and presses
 * back to the rows. The sorted rows are cut into categories, and a row becomes plain text, an
 * editor or a button depending on which of its callbacks are set. While the window object lives, a
 * shield object on the UI layer with the highest sort order stands between the pointer and the
 * game.
 */
#include "engine/console/ConsoleWindow.h"

#include "engine/console/DebugConsole.h"
#include "engine/render/Overlay.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/pointer/PointerTarget.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr float kNameColumnShare = 0.58f;

/// A failing row must not unwind through ImGui, nor cost the others their place.
void Guarded(const Action& action) {
    ErrorBoundary::Run("a debug console row", nullptr, action);
}

/// The new value, in the frame that the tester changes it.
std::optional<Value> Edit(const Value& value) {
    // A negative width stretches the next widget to the right edge of the window.
    ImGui::SetNextItemWidth(-1);
    if (value.Is(Value::Kind::Bool)) {
        bool flag = value.AsBool();
        // The widget works on a local copy, so the row's value changes only through the returned
        // edit.
        if (ImGui::Checkbox("##value", &flag)) return flag;
    } else if (value.IsInteger()) {
        // Integers are tested before numbers in general, so they keep all 64 bits instead of
        // passing through a double.
        std::int64_t number = value.AsLong();
        const std::int64_t step = 1;
        if (ImGui::InputScalar("##value", ImGuiDataType_S64, &number, &step)) return number;
    } else if (value.IsNumber()) {
        double number = value.AsDouble();
        // Steps of 0 leave out the plus and minus buttons that the integer field has.
        if (ImGui::InputDouble("##value", &number, 0, 0, "%g")) return number;
    } else {
        std::string text = value.ToString();
        if (ImGui::InputText("##value", &text)) return text;
    }
    return std::nullopt;
}

void ShowValueRow(const DebugRow& row) {
    Value value;
    // If the read fails, `value` keeps its default and the row is still drawn.
    Guarded([&] { value = row.read(); });
    const float valueColumn = ImGui::GetWindowContentRegionMax().x * kNameColumnShare;
    ImGui::AlignTextToFramePadding();
    // Long names wrap short of the value column. In a content region that ends at 1000 the values
    // start at 580.
    ImGui::PushTextWrapPos(valueColumn - ImGui::GetStyle().ItemSpacing.x);
    ImGui::TextUnformatted(row.name.c_str());
    ImGui::PopTextWrapPos();
    ImGui::SameLine(valueColumn);
    if (!row.write) {
        // The text goes through "%s" so that a percent sign in a value is not taken as a format.
        ImGui::TextWrapped("%s", value.ToString().c_str());
    } else if (const std::optional<Value> edited = Edit(value)) {
        Guarded([&] { row.write(*edited); });
    }
}

void ShowCategory(std::span<const DebugRow> rows) {
    if (!ImGui::CollapsingHeader(rows.front().category.c_str())) return;
    ImGui::PushID(rows.front().category.c_str());
    for (int place = 0; const DebugRow& row : rows) {
        // The editors all share the label "##value" and names may repeat, so the row's place is
        // what tells ImGui the widgets apart.
        ImGui::PushID(place++);
        if (row.read) {
            ShowValueRow(row);
        } else if (ImGui::Button(row.name.c_str(), {-1, 0})) {
            Guarded(row.press);
        }
        ImGui::PopID();
    }
    ImGui::PopID();
}

void ShowRows(std::span<const DebugRow> rows) {
    if (rows.empty()) ImGui::TextDisabled("Nothing has been added yet.");
    while (!rows.empty()) {
        // Counting over all remaining rows gives the length of the first run only because `Rows`
        // returns them sorted by category. For A, A, B this shows two rows, then one; the count is
        // at least 1, so the loop ends.
        const auto count = std::ranges::count(rows, rows.front().category, &DebugRow::category);
        ShowCategory(rows.first(count));
        rows = rows.subspan(count);
    }
}

SceneObject& CreateShield() {
    SceneObject& shield = SceneObject::Create("DebugConsoleShield");
    // The shield has to survive scene changes, since the console can stay open across them.
    shield.KeepAcrossScenes();
    shield.SetLayer(kUiLayer);
    shield.AddComponent<Canvas>().SetSortOrder(std::numeric_limits<int>::max());
    shield.AddComponent<Blocker>();
    return shield;
}

}  // namespace

ConsoleWindow::ConsoleWindow() : m_shield(CreateShield()) {
    // `m_subscriptions` is declared last and so destroyed first, before the host that its handler
    // points to.
    m_subscriptions += Overlay::At(OverlayLayer::Console).Add(&m_host, &ImGuiHost::Draw);
}

ConsoleWindow::~ConsoleWindow() {
    // The object may already have been destroyed by other means.
    if (m_shield) Destroy(m_shield);
}

bool ConsoleWindow::RunFrame() {
    bool staysOpen = true;
    m_host.RunFrame([&staysOpen] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("Debug console (F1)", &staysOpen,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
        ShowRows(DebugConsole::Rows());
        // ImGui wants `End` after each `Begin`, whatever `Begin` returned.
        ImGui::End();
    });
    return staysOpen;
}

}  // namespace engine
