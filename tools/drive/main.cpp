/*
 * Serves one driver over standard input and output until serving ends, with the shared program
 * runner taking the arguments and calling the handler.
 */
#include <iostream>

#include "drive/driver.hpp"
#include "drive/protocol.hpp"

namespace {

constexpr const char* kDescription = "Velgrin with no window: one JSON request a line in, one JSON answer a line out.";

void answerRequests(const app::Options& options) {
    drive::Driver driver(options);
    drive::serve(driver, std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram({"velgrin-drive", kDescription, answerRequests}, argc, argv);
}
