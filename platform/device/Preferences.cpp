/*
 * Keeps the preferences in memory and writes them to disk as one JSON document. Reads come from
 * the map; `Set` and the deletions go through `PreferencesFile::Edit`, which marks the map as
 * changed and schedules a flush. A flush replaces the main file first and a second, last good copy
 * after it, and loading falls back to that copy. The first use needs an open `DataFolder`, as both
 * paths are built from it.
 */
#include "platform/device/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Application.h"
#include "platform/device/DataFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Value;
using engine::ValueMap;

constexpr float kSecondsToFlush = 0.5f;
constexpr float kSecondsToRetry = 10;

/// The value as it is kept, or none for a kind that is not.
Value Storable(const Value& value) {
    // An `Int` or a string stays as it is, and a real number is narrowed to a float: 2.5 is kept,
    // while NaN, a map or an integer of another kind gives none.
    if (value.Is(Value::Kind::Int) || value.IsString()) return value;
    const bool isReal = value.IsNumber() && !value.IsInteger();
    return isReal && std::isfinite(value.AsFloat()) ? Value(value.AsFloat()) : Value();
}

std::optional<ValueMap> ReadEntries(const fs::path& file) {
    // A missing file reads as empty text, which is no JSON, so it ends the same way as a damaged
    // one: with no entries at all.
    const Value document = engine::TryParseJson(engine::ReadFile(file).value_or("")).value_or(Value());
    if (!document.IsMap()) return std::nullopt;
    ValueMap entries;
    for (const auto& [key, value] : document.AsMap()) {
        // An entry of another kind is skipped without rejecting the rest; the next write then
        // leaves it out of the file.
        if (const Value kept = Storable(value); !kept.IsNone()) entries.Set(key, kept);
    }
    return entries;
}

class PreferencesFile {
public:
    PreferencesFile() {
        Load();
        // Runs on both gaining and losing the focus; a flush without changes costs nothing.
        engine::Application::FocusChanged().Add([this](bool) { Flush(); });
        engine::Application::Stopped().Add([this] { Flush(); });
    }

    const ValueMap& Entries() const { return m_entries; }

    void Edit(const std::function<void(ValueMap&)>& change) {
        change(m_entries);
        m_changed = true;
        // No frame may ever follow a pause, so what its handlers write cannot wait for the usual delay.
        if (!engine::Application::IsFocused()) return Flush();
        // A pending flush is not pushed back, so a steady stream of edits cannot put off the
        // write: edits at 0, 0.2 and 0.4 s are written together at 0.5 s.
        if (!m_flush.IsPending()) FlushIn(kSecondsToFlush);
    }

    void Flush() {
        // The write below covers whatever the scheduled call was meant for.
        m_flush.Cancel();
        if (!m_changed) return;
        const std::string text = engine::ToIndentedJson(m_entries) + "\n";
        // The changes stay marked until the file has been replaced, so a failed write is tried
        // again with everything edited since.
        m_changed = !engine::ReplaceFile(m_file, text);
        if (m_changed) return FlushIn(kSecondsToRetry);
        // Written only after the main file succeeded, so the two are never replaced at the same
        // moment and one can stand in for the other.
        engine::ReplaceFile(m_lastGood, text);
    }

private:
    void Load() {
        std::optional<ValueMap> entries = ReadEntries(m_file);
        if (!entries) {
            // Moved away before the fallback, so that the next flush does not overwrite what might
            // still be recovered by hand.
            KeepDamagedFileAside();
            entries = ReadEntries(m_lastGood);
        }
        m_entries = entries.value_or(ValueMap());
    }

    void KeepDamagedFileAside() const {
        std::error_code error;
        fs::rename(m_file, fs::path(m_file) += ".damaged", error);
        // When there was no file, as on a first launch, the rename fails and no warning appears.
        if (!error) engine::Log::Warning("The preferences file is damaged; falling back to the last good copy");
    }

    void FlushIn(float seconds) {
        m_flush = engine::Scheduler::After(seconds, [this] { Flush(); }, {.timeBase = engine::TimeBase::Real});
    }

    fs::path m_file = DataFolder::Path() / "preferences.json";
    fs::path m_lastGood = DataFolder::Path() / "preferences.json.good";
    ValueMap m_entries;
    engine::DelayedCall m_flush;
    // True while `m_entries` holds edits that `m_file` does not.
    bool m_changed = false;
};

PreferencesFile& File() {
    return engine::PerRun<PreferencesFile>::Get();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Value value = Get(key);
    return value.Is(Value::Kind::Int) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Value value = Get(key);
    return value.Is(Value::Kind::Float) ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value value = Get(key);
    return value.IsString() ? value.AsString() : std::string(fallback);
}

Value Preferences::Get(std::string_view key) {
    return File().Entries()[key];
}

void Preferences::Set(std::string_view key, const Value& value) {
    const Value kept = Storable(value);
    if (kept.IsNone()) throw engine::ValueError("a preference is an integer, a finite float or a string");
    // Compares the value in its stored form, so setting what is already there causes no write.
    if (Get(key) != kept) File().Edit([&](ValueMap& entries) { entries.Set(key, kept); });
}

void Preferences::DeleteKey(std::string_view key) {
    if (HasKey(key)) File().Edit([&](ValueMap& entries) { entries.Remove(key); });
}

void Preferences::DeleteAll() {
    File().Edit([](ValueMap& entries) { entries = {}; });
}

void Preferences::Save() {
    File().Flush();
}

}  // namespace platform
