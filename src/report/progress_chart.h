#pragma once
// The chart of one operation's facts tests over the dates, drawn as lines and dots on the
// report's page: the time of each test (minutes) above, the facts missed below, each with the
// teacher's goal as a dashed line.
#include "report/pdf_canvas.h"
#include "report/report_model.h"

namespace cobalt {

// The step between the labels up a panel's axis that reaches `top`: a round step, so that at
// most five labels share the panel's small height (whole numbers only, for counts).
double axisStep(double top, bool wholeSteps);

// The chart's colours, as the tests that read a rendered page look for them.
inline constexpr Rgb kChartTimeBlue = {20 / 255.0f, 60 / 255.0f, 200 / 255.0f};
inline constexpr Rgb kChartGoalRed = {210 / 255.0f, 30 / 255.0f, 30 / 255.0f};
inline constexpr Rgb kChartMissedPurple = {150 / 255.0f, 40 / 255.0f, 160 / 255.0f};

// Draws the chart into the box of the page whose bottom-left corner is (x, y).
void drawProgressChart(PdfCanvas& page, const OperationResults& results, float x, float y, float width, float height);

}  // namespace cobalt
