#pragma once

#include "engine/console/DebugRow.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Rows that appear in the console and leave it together. It may be changed while it is shown, and leaves the console
/// when it is destroyed.
class OptionContainer {
public:
    OptionContainer() = default;
    OptionContainer(const OptionContainer&) = delete;
    OptionContainer& operator=(const OptionContainer&) = delete;
    ~OptionContainer();

    void Add(DebugRow row) { m_rows.push_back(std::move(row)); }
    /// Removes every row but the first `count`.
    void KeepFirst(std::size_t count);
    const std::vector<DebugRow>& Rows() const { return m_rows; }

private:
    std::vector<DebugRow> m_rows;
};

/// The testers' console: rows by category. Players never see it, as nothing of it shows until it is started.
class DebugConsole {
public:
    /// From now on F1 opens and closes it.
    static void Start();
    static bool IsRunning();

    static bool IsOpen();
    /// Does nothing unless it is running.
    static void SetOpen(bool open);

    /// Adds a row that stays.
    static void Add(DebugRow row);
    /// Adding one that is shown, or removing one that is not, does nothing.
    static void AddContainer(const OptionContainer& container);
    static void RemoveContainer(const OptionContainer& container);

    /// What is shown now, by category in alphabetical order and then by sort priority. They are copies, so a button may
    /// add and remove rows.
    static std::vector<DebugRow> Rows();
    /// The first row shown as "CATEGORY/ROW".
    static std::optional<DebugRow> Find(std::string_view path);
};

}  // namespace engine
