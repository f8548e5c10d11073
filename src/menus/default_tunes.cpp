// The feedback tunes. Praise is quick, bright and climbs in a major key; consolation is slow,
// legato and settles downwards, kind rather than sad. Each sets its own tempo, octave and
// note length, so none depends on what was played before it, and each lasts one to three
// seconds.
#include <array>
#include <string_view>

#include "menus/default_sets.h"
#include "block/settings_block.h"

namespace cobalt {
namespace {

constexpr int kPlayedTunes = 10;

constexpr std::array<std::string_view, kPlayedTunes> kPraiseTunes = {{
    "T150O4L8MSCEG>C4<G>C4.",     // arpeggio up, a bounce, home
    "T160O4L16GAB>C8<G8>E8C8G4",  // run-up and a leap
    "T140O4L8EGE>C4<G>E4D8C4",    // up to the high C and round it
    "T180O5L8CCGGAAG4",           // a twinkling climb
    "T150O4L8MLCDEFGAB>C4",       // the scale, all the way up
    "T170O4L16CDEFG8G8>C4.",      // quick steps to a held top note
    "T150O4L8FA>CF4CF4",          // fanfare in F
    "T160O4L8GAGE>C4<B>C4",       // a little dance to the high C
    "T140O4L8MSDF#AF#A>D4.",      // sparkle in D
    "T180O4L8CEGEG>C<G>CE4",      // climbing broken chords
}};

constexpr std::array<std::string_view, kPlayedTunes> kConsolationTunes = {{
    "T100O4L4MLEDC2",         // three soft steps down
    "T100O4L8MLGFEDC2",       // walking gently home
    "T100O4L4MLAGE2",         // a sigh
    "T100O4L8MLEGFDC4.",      // a turn and settle
    "T90O3L8MLA>CE<B>C4<A4",  // a quiet minor lullaby
    "T100O4L4MLGE8D8C2",      // a slow fall to C
    "T110O4L8MLFEDEC4.",      // a rocking step down
    "T100O4L8MLDC<B>CD4C4",   // humming around C
    "T90O4L4MLC<A8G8F2",      // down into the low F
    "T120O4L8MLE.D16C<G>C2",  // never mind, try again
}};

}  // namespace

void fillDefaultTunes(SettingsBlock& block) {
  for (size_t i = 0; i < kPlayedTunes; ++i) {
    block.praiseTune[i] = std::string(kPraiseTunes[i]);
    block.consoleTune[i] = std::string(kConsolationTunes[i]);
  }
}

}  // namespace cobalt
