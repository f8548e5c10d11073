#pragma once
// The chart of one operation's facts tests over the dates, drawn by the plotting library into
// a picture in memory: the time of each test (minutes) above, the facts missed below, each with
// the teacher's goal as a dashed line.
#include <vector>

#include "report/report_error.h"
#include "report/report_model.h"

namespace cobalt {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows from the top
};

// False in a build without the plotting library: the report then leaves the charts out.
bool chartsAvailable();

// The step between the labels up a panel's axis that reaches `top`: a round step, so that at
// most five labels share the panel's small height (whole numbers only, for counts).
double axisStep(double top, bool wholeSteps);

// Throws ReportError when the plotting library cannot draw into memory.
RgbPicture renderProgressChart(const OperationResults& results, int widthPixels, int heightPixels);

}  // namespace cobalt
