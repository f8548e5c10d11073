#include "report/progress_chart.h"

#ifdef COBALT_WITH_PLPLOT
#include <plplot.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "host/text/calendar.h"

namespace cobalt {

double axisStep(double top, bool wholeSteps) {
  // Counts are whole: about four steps up the axis, never a fraction of one.
  if (wholeSteps) return std::max(1.0, std::ceil(top / 4));
  for (const double step : {0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0})
    if (top / step <= 4) return step;
  return std::ceil(top / 4 / 60) * 60;
}

#ifdef COBALT_WITH_PLPLOT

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
  std::vector<PLFLT> x;     // seconds since 1970 (the library's time axis)
  std::vector<PLFLT> y;
  std::vector<PLFLT> goal;  // the goal in force at each point, below 0 for none
};

// The goal as the teacher set it over time: level from each test to the next, a step where it
// changed, a gap where there was none.
void drawGoal(const Series& series, double x0, double x1) {
  plcol0(kGoalRed);
  pllsty(2);
  const size_t n = series.x.size();
  for (size_t i = 0; i < n; ++i) {
    if (series.goal[i] < 0) continue;
    const PLFLT from = i == 0 ? x0 : series.x[i];
    const PLFLT to = i + 1 < n ? series.x[i + 1] : x1;
    const PLFLT gx[2] = {from, to};
    const PLFLT gy[2] = {series.goal[i], series.goal[i]};
    plline(2, gx, gy);
    if (i + 1 < n && series.goal[i + 1] >= 0 && series.goal[i + 1] != series.goal[i]) {
      const PLFLT sx[2] = {to, to};
      const PLFLT sy[2] = {series.goal[i], series.goal[i + 1]};
      plline(2, sx, sy);
    }
  }
  pllsty(1);
}

// One panel: axes, the series as a line with points, the goal as a dashed line.
void drawPanel(double top, double bottom, double x0, double x1, const Series& series, const char* label,
               int colour, bool dateLabels, bool wholeSteps) {
  double yMax = 0;
  for (const PLFLT y : series.y) yMax = std::max<double>(yMax, y);
  for (const PLFLT g : series.goal) yMax = std::max<double>(yMax, g);
  yMax = yMax <= 0 ? 1 : yMax * 1.15;
  plvpor(0.09, 0.97, bottom, top);
  plwind(x0, x1, 0, yMax);
  plcol0(kGridGrey);
  pllsty(1);
  const double tick = tickDays((x1 - x0) / kSecondsPerDay) * kSecondsPerDay;
  plbox("g", tick, 0, "g", 0, 0);
  plcol0(kBlack);
  pltimefmt("%d %b");
  const double yStep = axisStep(yMax, wholeSteps);
  plbox(dateLabels ? "bcnstd" : "bcstd", tick, 0, "bcnstv", yStep, wholeSteps ? 1 : 0);
  plmtex("l", 3.2, 0.5, 0.5, label);
  drawGoal(series, x0, x1);
  plcol0(colour);
  const PLINT n = static_cast<PLINT>(series.x.size());
  if (n > 1) plline(n, series.x.data(), series.y.data());
  plpoin(n, series.x.data(), series.y.data(), 17);
}

}  // namespace

bool chartsAvailable() { return true; }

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
    times.goal.push_back(t.goalSeconds >= 0 ? static_cast<PLFLT>(t.goalSeconds) / 60.0 : -1);
    missed.x.push_back(x);
    missed.y.push_back(t.missedCount);
    missed.goal.push_back(t.goalMaxMissed);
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
  drawPanel(0.95, 0.60, x0, x1, times, "MINUTES", kTimeBlue, false, false);
  drawPanel(0.52, 0.17, x0, x1, missed, "MISSED", kMissedPurple, true, true);
  plend();
  return picture;
}

#else

// A build without the plotting library (the browser's) makes its report without charts.
bool chartsAvailable() { return false; }
RgbPicture renderProgressChart(const OperationResults&, int, int) {
  throw ReportError("this build has no plotting library for the report's charts");
}

#endif

}  // namespace cobalt
