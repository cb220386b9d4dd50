/*
 * Runs one ImGui context on the engine's input and draws the result through Batch2D. The
 * constructor maps the keys, scales the style and bakes the font atlas into a texture. RunFrame
 * then feeds input and puts the caller's widgets between NewFrame and Render, and Draw turns the
 * finished draw lists into clipped triangles. ImGui counts y downwards and the screen upwards, so
 * positions pass through Flipped on the way in and on the way out.
 */
#include "engine/console/ImGuiHost.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Texture.h"

#include <imgui.h>

namespace engine {

namespace {

/// ImGui's own font is drawn for 13 pixels, and is sharp at whole multiples of that.
constexpr float kFontPixels = 13;
constexpr int kScreenWidthPerZoom = 540;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_A, Key::A},
};

float Zoom() {
    // Integer division keeps the zoom whole, which keeps the font sharp: a width of 1080 gives 2,
    // while 500 gives 0 and is raised to 1.
    return static_cast<float>(std::max(Screen::Width() / kScreenWidthPerZoom, 1));
}

/// Between ImGui's pixels, from the top left, and the screen's; it is its own inverse.
Vec2 Flipped(float x, float y) {
    return {x, static_cast<float>(Screen::Height()) - y};
}

void FeedInput(ImGuiIO& io) {
    const Vec2 pointer = Flipped(Input::PointerPosition().x, Input::PointerPosition().y);
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui asserts that the frame time is positive, so a frame that took no time still reports
    // kEpsilon.
    io.DeltaTime = std::max(Time::RealDelta(), kEpsilon);
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[ImGuiMouseButton_Left] = Input::IsHeld(Key::Pointer);
    io.MouseWheel = Input::Scroll();
    io.KeyCtrl = Input::IsHeld(Key::LeftControl);
    io.KeyShift = Input::IsHeld(Key::LeftShift);
    // KeysDown is indexed by the engine's key numbers, because the constructor stored those in
    // KeyMap.
    for (const auto& [name, key] : kKeys) io.KeysDown[io.KeyMap[name]] = Input::IsHeld(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

Vertex2D ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {Flipped(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

void DrawCommand(Batch2D& batch, const ImDrawList& list, const ImDrawCmd& command, const Paint& paint) {
    // minmax below needs at least one index.
    if (command.ElemCount == 0) return;
    const std::span<const ImDrawIdx> used(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    const auto [first, last] = std::ranges::minmax(used);
    std::vector<Vertex2D> vertices;
    // Only the span of vertices that this command uses is copied, and its indices are rebased to
    // match: 40, 41 and 42 become 0, 1 and 2.
    for (int index = first; index <= last; ++index) vertices.push_back(ToVertex(list.VtxBuffer[index]));
    std::vector<std::uint32_t> indices;
    for (const ImDrawIdx index : used) indices.push_back(index - first);

    const ImVec4 clip = command.ClipRect;
    // ClipRect holds left, top, right and bottom. Flipping makes its bottom the smaller y: on a
    // screen 600 high, 100 to 300 from the top becomes 300 to 500.
    batch.PushClip(Rect::FromCorners(Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)));
    batch.AddTriangles(vertices, indices, paint);
    batch.PopClip();
}

}  // namespace

ImGuiHost::ImGuiHost() : m_context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves window settings.
    io.IniFilename = nullptr;
    for (const auto& [name, key] : kKeys) io.KeyMap[name] = static_cast<int>(key);

    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {8, 6};
    style.FrameRounding = 4;
    style.ScrollbarSize = 22;
    // Must follow the sizes set above so that they are scaled too: at zoom 2 the padding becomes
    // 16 by 12.
    style.ScaleAllSizes(Zoom());
    LoadFont();
}

ImGuiHost::~ImGuiHost() {
    ImGui::DestroyContext(m_context);
}

void ImGuiHost::LoadFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.SizePixels = kFontPixels * Zoom();
    config.OversampleH = 1;
    config.PixelSnapH = true;
    atlas.AddFontDefault(&config);

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The atlas owns these pixels, one byte each, so they are not freed here.
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    m_font = Texture::Create(width, height, PixelFormat::Alpha);
    m_font->Update(0, 0, width, height, {pixels, static_cast<std::size_t>(width) * height});
}

void ImGuiHost::RunFrame(const std::function<void()>& submit) {
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    submit();
    ImGui::Render();
}

void ImGuiHost::Draw(Batch2D& batch) const {
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data until a first frame has been rendered.
    if (!data) return;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) DrawCommand(batch, *list, command, {m_font.get()});
    }
}

}  // namespace engine
