/*
 * Turns a tune string into a list of timed notes in one pass from left to right, stopping at the
 * first error. command() takes a letter and hands it to the method that reads what follows.
 * Octave, length, tempo and articulation are kept between commands and shape the notes after them,
 * so the order of the text matters. Notes and rests are stored in seconds, so playing them needs
 * none of these settings.
 */
#include "host/sound/tune.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/text/notation_scanner.h"

namespace cobalt {
namespace {

constexpr int kMinOctave = 0, kMaxOctave = 6, kDefaultOctave = 4;
constexpr int kMinLength = 1, kMaxLength = 64, kDefaultLength = 4;
constexpr int kMinTempo = 32, kMaxTempo = 255, kDefaultTempo = 120;
constexpr int kMaxNoteNumber = 84;  // seven octaves of twelve; 0 is a rest
// Note numbers count semitones from C of octave 0 (number 1); A of octave 4 is number 58.
constexpr int kConcertANumber = 58;
constexpr double kConcertAHz = 440.0;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kQuartersPerWhole = 4.0;

// Part of a note's length that sounds; the rest of it is silence before the next note.
constexpr double kLegato = 1.0, kNormal = 7.0 / 8.0, kStaccato = 3.0 / 4.0;

// Semitones above C of the letters A to G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

// Equal temperament counted from concert A: twelve numbers up doubles the frequency, so 70 gives
// 880 Hz and 46 gives 220 Hz.
double noteFrequency(int noteNumber) {
  return kConcertAHz * std::pow(2.0, (noteNumber - kConcertANumber) / 12.0);
}

class TuneParse {
 public:
  explicit TuneParse(std::string_view text) : in_(text) {}

  ParsedTune run() {
    for (in_.skipSeparators(); !in_.atEnd(); in_.skipSeparators()) {
      if (!command()) {
        // A fresh result, so the notes read before the error are not handed back with it.
        ParsedTune failed;
        failed.ok = false;
        failed.error = error_;
        return failed;
      }
    }
    return tune_;
  }

 private:
  bool command() {
    size_t at = in_.position();
    char written = in_.take();
    char letter = upperCase(written);
    if (letter >= 'A' && letter <= 'G') return note(letter, at);
    switch (letter) {
      case 'O': return setting(written, at, "octave", kMinOctave, kMaxOctave, octave_);
      case 'L': return setting(written, at, "length", kMinLength, kMaxLength, length_);
      case 'T': return setting(written, at, "tempo", kMinTempo, kMaxTempo, tempo_);
      // Unlike O, a step past either end is not an error: > in octave 6 stays there.
      case '>': octave_ = std::min(octave_ + 1, kMaxOctave); return true;
      case '<': octave_ = std::max(octave_ - 1, kMinOctave); return true;
      case 'P': {
        auto length = number(written, at, "length", kMinLength, kMaxLength);
        if (!length) return false;
        addRest(*length);
        return true;
      }
      case 'N': {
        auto noteNumber = number(written, at, "note number", 0, kMaxNoteNumber);
        if (!noteNumber) return false;
        // N has no length of its own and uses L's; dots after it still lengthen the note or rest.
        if (*noteNumber == 0)
          addRest(length_);
        else
          addNote(*noteNumber, length_);
        return true;
      }
      case 'M': return mode(at);
      default: return fail("unknown command " + describeCharacter(written), at);
    }
  }

  // A to G, then # or + (sharp) or - (flat), then an optional length, then dots.
  bool note(char letter, size_t at) {
    int semitone = kLetterSemitones[letter - 'A'];
    // A sign can carry the note into a neighbouring octave without changing octave_: C- in octave
    // 4 gives semitone -1 and number 4 * 12 - 1 + 1 = 48, the B of octave 3.
    if (in_.takeIf('#') || in_.takeIf('+'))
      ++semitone;
    else if (in_.takeIf('-'))
      --semitone;
    int length = length_;
    if (auto given = in_.number()) {
      if (*given < kMinLength || *given > kMaxLength) return outOfRange("length", kMinLength, kMaxLength, at);
      // For this note alone; length_ keeps the L setting.
      length = *given;
    }
    addNote(octave_ * 12 + semitone + 1, length);
    return true;
  }

  bool mode(size_t at) {
    char written = in_.take();
    char which = upperCase(written);
    switch (which) {
      case 'F': tune_.background = false; return true;
      case 'B': tune_.background = true; return true;
      case 'L': articulation_ = kLegato; return true;
      case 'N': articulation_ = kNormal; return true;
      case 'S': articulation_ = kStaccato; return true;
      default:
        // A zero character with text after it is an unknown mode, not a missing one, hence both
        // tests.
        if (which == '\0' && in_.atEnd()) return fail("'M' needs F, B, L, N or S after it", at);
        return fail("unknown music mode " + describeCharacter(written) + " after 'M'", at);
    }
  }

  // Dots straight after a note or pause: each adds half of the value added before.
  double lengthSeconds(int length) {
    // Length 4 at tempo 120 lasts 4 / 4 * 60 / 120 = 0.5 seconds; one dot makes it 0.75, two
    // 0.875.
    double seconds = kQuartersPerWhole / length * kSecondsPerMinute / tempo_;
    double added = seconds;
    while (in_.takeIf('.')) {
      added /= 2;
      seconds += added;
    }
    return seconds;
  }

  void addNote(int noteNumber, int length) {
    // Reading the length consumes the dots, so it is done once and used for both times: 0.5
    // seconds in MN sounds for 0.4375.
    double total = lengthSeconds(length);
    tune_.notes.push_back({noteFrequency(noteNumber), total * articulation_, total});
  }

  void addRest(int length) { tune_.notes.push_back({0.0, 0.0, lengthSeconds(length)}); }

  bool setting(char letter, size_t at, const char* what, int low, int high, int& target) {
    auto value = number(letter, at, what, low, high);
    if (value) target = *value;
    // Tests for presence, not for the value, as octave 0 is a valid setting.
    return value.has_value();
  }

  // On nullopt error_ is already set, so callers only pass the failure on.
  std::optional<int> number(char letter, size_t at, const char* what, int low, int high) {
    auto value = in_.number();
    if (!value) {
      fail(numberExpectedMessage(letter), at);
      return std::nullopt;
    }
    if (*value < low || *value > high) {
      outOfRange(what, low, high, at);
      return std::nullopt;
    }
    return value;
  }

  // About the number just read.
  bool outOfRange(const char* what, int low, int high, size_t at) {
    return fail(outOfRangeMessage(what, in_.lastDigits(), low, high), at);
  }

  bool fail(const std::string& what, size_t at) {
    error_ = "tune: " + what + " at " + std::to_string(at);
    return false;
  }

  NotationScanner in_;
  ParsedTune tune_;
  int octave_ = kDefaultOctave;
  int length_ = kDefaultLength;
  int tempo_ = kDefaultTempo;
  double articulation_ = kNormal;
  std::string error_;
};

}  // namespace

ParsedTune parseTune(std::string_view text) { return TuneParse(text).run(); }

}  // namespace cobalt
