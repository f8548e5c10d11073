#include "report/progress_chart.h"

#include <plplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "host/calendar.h"

namespace cobalt {

namespace {

constexpr double kSecondsPerDay = 86400;

// Colour map 0 of the chart: the library's index 0 is the background.
enum ChartColour { kWhite = 0, kBlack = 1, kTimeBlue = 2, kGoalRed = 3, kMissedPurple = 4, kGridGrey = 5 };

void setColours() {
  plscmap0n(6);
  plscol0(kWhite, 255, 255, 255);
  plscol0(kBlack, 0, 0, 0);
  plscol0(kTimeBlue, 20, 60, 200);
  plscol0(kGoalRed, 210, 30, 30);
  plscol0(kMissedPurple, 150, 40, 160);
  plscol0(kGridGrey, 200, 200, 200);
}

bool memoryDeviceThere() {
  // The library fills arrays the caller holds, up to the count it is given.
  constexpr int kMostDevices = 128;
  std::array<const char*, kMostDevices> menuTexts{};
  std::array<const char*, kMostDevices> names{};
  const char** menus = menuTexts.data();
  const char** devices = names.data();
  int count = kMostDevices;
  plgDevs(&menus, &devices, &count);
  for (int i = 0; i < std::min(count, kMostDevices); ++i)
    if (names[static_cast<size_t>(i)] && std::strcmp(names[static_cast<size_t>(i)], "mem") == 0) return true;
  return false;
}

// Days between date ticks: about six ticks over the range.
double tickDays(double rangeDays) {
  for (const double days : {1.0, 2.0, 7.0, 14.0, 28.0, 56.0})
    if (rangeDays / days <= 7) return days;
  return 91;
}

struct Series {
  std::vector<PLFLT> x;  // seconds since 1970 (the library's time axis)
  std::vector<PLFLT> y;
};

// One panel: axes, the series as a line with points, the goal as a dashed line.
void drawPanel(double top, double bottom, double x0, double x1, const Series& series, double goal,
               const char* label, int colour, bool dateLabels, bool wholeSteps) {
  double yMax = goal > 0 ? goal : 0;
  for (const PLFLT y : series.y) yMax = std::max<double>(yMax, y);
  yMax = yMax <= 0 ? 1 : yMax * 1.15;
  plvpor(0.09, 0.97, bottom, top);
  plwind(x0, x1, 0, yMax);
  plcol0(kGridGrey);
  pllsty(1);
  const double tick = tickDays((x1 - x0) / kSecondsPerDay) * kSecondsPerDay;
  plbox("g", tick, 0, "g", 0, 0);
  plcol0(kBlack);
  pltimefmt("%d %b");
  // Counts are whole: about four steps up the axis, never a fraction of one.
  const double yStep = wholeSteps ? std::max(1.0, std::ceil(yMax / 4)) : 0;
  plbox(dateLabels ? "bcnstd" : "bcstd", tick, 0, "bcnstv", yStep, wholeSteps ? 1 : 0);
  plmtex("l", 3.2, 0.5, 0.5, label);
  if (goal >= 0) {
    const PLFLT gx[2] = {x0, x1};
    const PLFLT gy[2] = {goal, goal};
    plcol0(kGoalRed);
    pllsty(2);
    plline(2, gx, gy);
    pllsty(1);
  }
  plcol0(colour);
  const PLINT n = static_cast<PLINT>(series.x.size());
  if (n > 1) plline(n, series.x.data(), series.y.data());
  plpoin(n, series.x.data(), series.y.data(), 17);
}

}  // namespace

RgbPicture renderProgressChart(const OperationResults& results, int widthPixels, int heightPixels) {
  RgbPicture picture;
  picture.width = widthPixels;
  picture.height = heightPixels;
  picture.rgb.assign(static_cast<size_t>(widthPixels) * static_cast<size_t>(heightPixels) * 3, 255);
  if (!memoryDeviceThere())
    throw ReportError("the plotting library has no memory device: install the package libplplot17");

  Series times, missed;
  for (const TestPoint& t : results.tests) {
    const auto day = parseCivilDate(t.date);
    if (!day) continue;
    long seconds = 0;
    if (t.time.size() == 8)
      seconds = ((t.time[0] - '0') * 10 + (t.time[1] - '0')) * 3600L + ((t.time[3] - '0') * 10 + (t.time[4] - '0')) * 60L;
    const PLFLT x = static_cast<PLFLT>(*day) * kSecondsPerDay + static_cast<PLFLT>(seconds);
    times.x.push_back(x);
    times.y.push_back(static_cast<PLFLT>(t.seconds) / 60.0);
    missed.x.push_back(x);
    missed.y.push_back(t.missedCount);
  }
  double x0 = times.x.empty() ? 0 : *std::min_element(times.x.begin(), times.x.end());
  double x1 = times.x.empty() ? kSecondsPerDay : *std::max_element(times.x.begin(), times.x.end());
  // A day's margin on each side, so a first test or a single day still has a chart.
  x0 = std::floor(x0 / kSecondsPerDay) * kSecondsPerDay - kSecondsPerDay / 2;
  x1 = std::ceil(x1 / kSecondsPerDay) * kSecondsPerDay + kSecondsPerDay / 2;

  plsdev("mem");
  plsmem(widthPixels, heightPixels, picture.rgb.data());
  setColours();
  plinit();
  pladv(0);
  plschr(0, 1.5 * heightPixels / 300.0);
  const long goal = goalSeconds(results.goalTime);
  drawPanel(0.95, 0.60, x0, x1, times, goal >= 0 ? goal / 60.0 : -1, "MINUTES", kTimeBlue, false, false);
  drawPanel(0.52, 0.17, x0, x1, missed, results.goalMaxMissed, "MISSED", kMissedPurple, true, true);
  plend();
  return picture;
}

}  // namespace cobalt
