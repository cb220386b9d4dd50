/*
 * Reads a score word by word into notes on a grid of steps. Every word that reaches AddStep moves
 * the grid on by one step, whatever it holds, so score.steps is both the place of the next word
 * and, in the end, the length of the score.
 */
#include "tools/sounds/Score.h"

namespace sounds {

namespace {

constexpr float kSoftHit = 0.45f;
constexpr int kSemitonesPerOctave = 12;

std::optional<int> SemitonesAboveA4(std::string_view name) {
    // A letter's position is its distance in semitones from C, with blanks for the black keys: E
    // is 4 and F is 5.
    constexpr std::string_view kOctave = "C D EF G A B";
    const std::size_t letter = name.size() < 2 ? std::string_view::npos : kOctave.find(name[0]);
    if (letter == std::string_view::npos) return std::nullopt;
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const std::optional<int> octave = engine::ParseNumber<int>(name.substr(accidental ? 2 : 1));
    if (!octave) return std::nullopt;
    // C4 gives 0 - 9 = -9, and Eb4 gives 4 - 9 - 1 = -6.
    return static_cast<int>(letter - kOctave.find('A')) + accidental + (*octave - 4) * kSemitonesPerOctave;
}

void AddStep(Score& score, const std::string& word, const engine::LoadContext& context) {
    if (word == "-") {
        // Lengthens just the notes that end where this step begins, including all of a chord.
        // After a rest there are none, so "C4 . -" leaves C4 at one step.
        for (Note& note : score.notes) note.steps += note.firstStep + note.steps == score.steps;
    } else if (word == "x" || word == "o") {
        score.notes.push_back({.firstStep = score.steps, .loudness = word == "x" ? 1 : kSoftHit});
    } else if (word != ".") {
        for (const std::string& name : engine::Split(word, "+")) {
            const std::optional<int> semitones = SemitonesAboveA4(name);
            if (!semitones) context.Fail("\"" + name + "\" is no note");
            score.notes.push_back({.firstStep = score.steps, .semitones = *semitones});
        }
    }
    ++score.steps;
}

}  // namespace

}  // namespace sounds

void engine::Codec<sounds::Score>::Load(sounds::Score& target, const Value& value, const LoadContext& context) {
    // A default score holds one note, which has to go before the authored ones are added.
    target = {.notes = {}};
    for (const Value& line : value.IsList() ? value.AsList() : ValueList{value}) {
        for (const std::string& word : Split(line.AsString(), " ")) {
            if (!word.empty() && word != "|") sounds::AddStep(target, word, context);
        }
    }
}
