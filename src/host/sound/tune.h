#pragma once
// Tune strings (music-macro notation, see docs/notations.md): notes A-G with # + -, O octave,
// < >, L length, T tempo, P pause, N n, dots, MF MB foreground/background, ML MN MS.
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

inline constexpr double kTicksPerSecond = 18.2;
inline constexpr int kSilentFrequency = 32767;

// A rest has frequency 0 and sounds for no time: it is silence for its whole length.
struct TuneNote {
  double frequencyHz = 0;  // 0 for a rest
  double soundSeconds = 0;  // how long the note sounds
  double totalSeconds = 0;  // sounding time plus the articulation gap
};

struct ParsedTune {
  std::vector<TuneNote> notes;
  bool background = false;  // MB seen: the program goes on while the tune plays
  bool ok = true;
  std::string error;  // when !ok the tune is not played
};

ParsedTune parseTune(std::string_view text);

}  // namespace cobalt
