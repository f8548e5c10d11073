/*
 * Plays two guided multiplication walks with correct typed answers and writes their screens as PNG
 * images to look at; nothing is asserted about the pictures.
 */
#include <gtest/gtest.h>
#include "coltutor/multiplication_fixture.h"
#include "coltutor/multiplication_walk.h"
namespace cobalt::test {
TEST_F(MultiplicationTest, ZZPng) {
  int n = 0;
  snapshotWhen = [&](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == "     GREAT JOB!     "; };
  auto out = runPiece(typedAnswers(paperAnswers(508, 794)), [&](TutorSession& s) { guidedMultiplicationWalk(s, MultiplicationValues{}, problemOf(508, 794), false); });
  writeScreenPng(out.screen, "/tmp/tm/walk3.png");
  for (auto& sn : out.snapshots) writeScreenPng(sn, "/tmp/tm/snap" + std::to_string(n++) + ".png");
  // The answers come from plain 95 and 19, so decimal mode changes no typed key.
  auto out2 = runPiece(typedAnswers(paperAnswers(95, 19)), [&](TutorSession& s) { guidedMultiplicationWalk(s, MultiplicationValues{}, problemOf(95, 19, 1, 1), true); });
  writeScreenPng(out2.screen, "/tmp/tm/walk2d.png");
}
}
