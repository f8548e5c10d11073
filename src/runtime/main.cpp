/*
 * Hands runCobalt the arguments, without the program name, and the standard streams.
 */
#include <iostream>
#include <string>
#include <vector>

#include "runtime/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return cobalt::runCobalt(args, std::cin, std::cout, std::cerr);
}
