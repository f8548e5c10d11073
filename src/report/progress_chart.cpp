#include "report/progress_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/text/calendar.h"

namespace cobalt {

double axisStep(double top, bool wholeSteps) {
  // Counts are whole: about four steps up the axis, never a fraction of one.
  if (wholeSteps) return std::max(1.0, std::ceil(top / 4));
  for (const double step : {0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0})
    if (top / step <= 4) return step;
  return std::ceil(top / 4 / 60) * 60;
}

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr Rgb kBlack = {};
constexpr Rgb kGridGrey = {200 / 255.0f, 200 / 255.0f, 200 / 255.0f};
constexpr float kLabelSize = 5.5f;
constexpr float kTick = 2.5f;
constexpr float kFrameWidth = 0.5f;
constexpr float kGridWidth = 0.3f;
constexpr float kSeriesWidth = 0.6f;
constexpr float kGoalWidth = 0.6f;
constexpr float kGoalDash = 2;
constexpr float kDotRadius = 1;

// Days between date ticks: about six ticks over the range.
double tickDays(double rangeDays) {
  for (const double days : {1.0, 2.0, 7.0, 14.0, 28.0, 56.0})
    if (rangeDays / days <= 7) return days;
  return 91;
}

// "07 SEP": the day and the month, in the report's capitals.
std::string dayAndMonth(double seconds) {
  static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const CivilDate date = civilFromDays(static_cast<long>(std::floor(seconds / kSecondsPerDay)));
  return (date.day < 10 ? "0" : "") + std::to_string(date.day) + " " + kMonths[date.month - 1];
}

// An axis label: whole numbers bare, fractions to two places at most.
std::string axisLabel(double value) {
  const long hundredths = std::lround(value * 100);
  std::string text = std::to_string(hundredths / 100);
  if (hundredths % 100 == 0) return text;
  text += "." + std::to_string(hundredths % 100 / 10);
  if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
  return text;
}

struct Series {
  std::vector<double> x;     // seconds since 1970
  std::vector<double> y;
  std::vector<double> goal;  // the goal in force at each point, below 0 for none
};

// Where a panel stands on the page and which values it spans.
struct Panel {
  float left, bottom, right, top;
  double x0, x1, yMax;
  PdfPoint at(double x, double y) const {
    return {left + static_cast<float>((x - x0) / (x1 - x0)) * (right - left),
            bottom + static_cast<float>(y / yMax) * (top - bottom)};
  }
};

// The goal as the teacher set it over time: level from each test to the next, a step where it
// changed, a gap where there was none.
void drawGoal(PdfCanvas& page, const Panel& panel, const Series& series) {
  const size_t n = series.x.size();
  std::vector<PdfPoint> run;
  auto flush = [&] {
    page.line(run, kChartGoalRed, kGoalWidth, kGoalDash);
    run.clear();
  };
  for (size_t i = 0; i < n; ++i) {
    if (series.goal[i] < 0) {
      flush();
      continue;
    }
    const double from = i == 0 ? panel.x0 : series.x[i];
    const double to = i + 1 < n ? series.x[i + 1] : panel.x1;
    if (run.empty()) run.push_back(panel.at(from, series.goal[i]));
    run.push_back(panel.at(to, series.goal[i]));
    if (i + 1 < n && series.goal[i + 1] >= 0 && series.goal[i + 1] != series.goal[i])
      run.push_back(panel.at(to, series.goal[i + 1]));
  }
  flush();
}

// One panel: grid, frame with ticks and labels, the goal dashed, the series as a line with dots.
void drawPanel(PdfCanvas& page, Panel panel, const Series& series, const char* label, Rgb colour, bool dateLabels,
               bool wholeSteps) {
  double yMax = 0;
  for (const double y : series.y) yMax = std::max(yMax, y);
  for (const double g : series.goal) yMax = std::max(yMax, g);
  panel.yMax = yMax <= 0 ? 1 : yMax * 1.15;

  const double tick = tickDays((panel.x1 - panel.x0) / kSecondsPerDay) * kSecondsPerDay;
  const double yStep = axisStep(panel.yMax, wholeSteps);
  for (double x = std::ceil(panel.x0 / tick) * tick; x <= panel.x1; x += tick) {
    const float at = panel.at(x, 0).x;
    page.line({{at, panel.bottom}, {at, panel.top}}, kGridGrey, kGridWidth);
    page.line({{at, panel.bottom}, {at, panel.bottom + kTick}}, kBlack, kFrameWidth);
    page.line({{at, panel.top}, {at, panel.top - kTick}}, kBlack, kFrameWidth);
    if (dateLabels) {
      const std::string text = dayAndMonth(x);
      page.text(at - PdfCanvas::width(kLabelSize, false, text) / 2, panel.bottom - kLabelSize - 2, kLabelSize, false,
                text);
    }
  }
  for (double y = 0; y <= panel.yMax + 1e-9; y += yStep) {
    const float at = panel.at(panel.x0, y).y;
    if (y > 0) page.line({{panel.left, at}, {panel.right, at}}, kGridGrey, kGridWidth);
    page.line({{panel.left, at}, {panel.left + kTick, at}}, kBlack, kFrameWidth);
    page.line({{panel.right, at}, {panel.right - kTick, at}}, kBlack, kFrameWidth);
    const std::string text = axisLabel(y);
    page.text(panel.left - 2 - PdfCanvas::width(kLabelSize, false, text), at - kLabelSize * 0.35f, kLabelSize, false,
              text);
  }
  page.line({{panel.left, panel.bottom}, {panel.right, panel.bottom}, {panel.right, panel.top},
             {panel.left, panel.top}, {panel.left, panel.bottom}},
            kBlack, kFrameWidth);
  const float labelX = panel.left - 4 - PdfCanvas::width(kLabelSize, false, axisLabel(panel.yMax)) - 2;
  page.textUpwards(labelX, (panel.bottom + panel.top) / 2 - PdfCanvas::width(kLabelSize, false, label) / 2,
                   kLabelSize, false, label);

  drawGoal(page, panel, series);
  std::vector<PdfPoint> points;
  for (size_t i = 0; i < series.x.size(); ++i) points.push_back(panel.at(series.x[i], series.y[i]));
  page.line(points, colour, kSeriesWidth);
  for (const PdfPoint& p : points) page.dot(p, kDotRadius, colour);
}

}  // namespace

void drawProgressChart(PdfCanvas& page, const OperationResults& results, float x, float y, float width, float height) {
  Series times, missed;
  for (const TestPoint& t : results.tests) {
    const auto day = parseCivilDate(t.date);
    if (!day) continue;
    long seconds = 0;
    if (t.time.size() == 8)
      seconds = ((t.time[0] - '0') * 10 + (t.time[1] - '0')) * 3600L + ((t.time[3] - '0') * 10 + (t.time[4] - '0')) * 60L;
    const double at = static_cast<double>(*day) * kSecondsPerDay + static_cast<double>(seconds);
    times.x.push_back(at);
    times.y.push_back(static_cast<double>(t.seconds) / 60.0);
    times.goal.push_back(t.goalSeconds >= 0 ? static_cast<double>(t.goalSeconds) / 60.0 : -1);
    missed.x.push_back(at);
    missed.y.push_back(t.missedCount);
    missed.goal.push_back(t.goalMaxMissed);
  }
  double x0 = times.x.empty() ? 0 : *std::min_element(times.x.begin(), times.x.end());
  double x1 = times.x.empty() ? kSecondsPerDay : *std::max_element(times.x.begin(), times.x.end());
  // A day's margin on each side, so a first test or a single day still has a chart.
  x0 = std::floor(x0 / kSecondsPerDay) * kSecondsPerDay - kSecondsPerDay / 2;
  x1 = std::ceil(x1 / kSecondsPerDay) * kSecondsPerDay + kSecondsPerDay / 2;

  const float left = x + 0.09f * width, right = x + 0.97f * width;
  drawPanel(page, {left, y + 0.60f * height, right, y + 0.95f * height, x0, x1, 1}, times, "MINUTES", kChartTimeBlue,
            false, false);
  drawPanel(page, {left, y + 0.17f * height, right, y + 0.52f * height, x0, x1, 1}, missed, "MISSED",
            kChartMissedPurple, true, true);
}

}  // namespace cobalt
