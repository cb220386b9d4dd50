/*
 * Keeps the console's state for the run and gathers the rows that the window shows. Once started,
 * an update in the effects phase toggles the console on F1 and creates or drops the window to
 * match the open flag. Added rows are owned here, while containers are held by address and read
 * anew on each request, so a container must be removed before it goes, which its destructor sees
 * to.
 */
#include "engine/console/DebugConsole.h"

#include "engine/console/ConsoleWindow.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {

struct ConsoleState {
    bool running = false;
    bool open = false;
    std::vector<DebugRow> rows;
    std::vector<const OptionContainer*> containers;
    std::optional<ConsoleWindow> window;
    Subscriptions subscriptions;

    void Update() {
        if (Input::WasPressed(Key::F1)) open = !open;
        if (open && !window) window.emplace();
        if (open && !window->RunFrame()) open = false;
        // The window is dropped after its frame has returned, in the same update that closed it.
        if (!open) window.reset();
    }
};

ConsoleState& State() {
    return PerRun<ConsoleState>::Get();
}

}  // namespace

OptionContainer::~OptionContainer() {
    // A container can outlive the run's state, and then there is no list to take it from.
    if (PerRun<ConsoleState>::Peek()) DebugConsole::RemoveContainer(*this);
}

void OptionContainer::KeepFirst(std::size_t count) {
    // The minimum keeps this from adding blank rows: keeping 5 of 3 leaves 3.
    m_rows.resize(std::min(count, m_rows.size()));
}

void DebugConsole::Start() {
    ConsoleState& state = State();
    // A second subscription would toggle twice on one key press and so cancel it out.
    if (std::exchange(state.running, true)) return;
    state.subscriptions += FrameLoop::At(Phase::Effects).Add(&state, &ConsoleState::Update);
}

bool DebugConsole::IsRunning() {
    return State().running;
}

bool DebugConsole::IsOpen() {
    return State().open;
}

void DebugConsole::SetOpen(bool open) {
    // Before `Start` nothing runs the update, so a request to open is dropped. Otherwise the
    // window itself follows at the next update.
    State().open = open && IsRunning();
}

void DebugConsole::Add(DebugRow row) {
    State().rows.push_back(std::move(row));
}

void DebugConsole::AddContainer(const OptionContainer& container) {
    auto& containers = State().containers;
    // A container listed twice would show its rows twice.
    if (std::ranges::find(containers, &container) == containers.end()) containers.push_back(&container);
}

void DebugConsole::RemoveContainer(const OptionContainer& container) {
    std::erase(State().containers, &container);
}

std::vector<DebugRow> DebugConsole::Rows() {
    std::vector<DebugRow> rows = State().rows;
    for (const OptionContainer* container : State().containers) {
        rows.insert(rows.end(), container->Rows().begin(), container->Rows().end());
    }
    // Sorting puts each category in one run, as the window needs. Being stable, it leaves equal
    // priorities in the order they were added, loose rows ahead of those from containers.
    std::ranges::stable_sort(rows, {}, [](const DebugRow& row) { return std::tie(row.category, row.sortPriority); });
    return rows;
}

std::optional<DebugRow> DebugConsole::Find(std::string_view path) {
    for (DebugRow& row : Rows()) {
        // A row "Heal" in the category "Player" is found as "Player/Heal". The list is a temporary
        // copy, so the match can be moved out; of several, the first in sorted order wins.
        if (row.category + "/" + row.name == path) return std::move(row);
    }
    return std::nullopt;
}

}  // namespace engine
