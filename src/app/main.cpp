// The game's executable: parses the command line and runs the chosen mode.

#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/run_modes.h"

// Returns the chosen mode's own exit code, or 2 when the command line cannot be parsed.
int main(int argc, char** argv) {
    using brimmora::app::Options;
    // Leaves out the program name, so parseOptions sees the arguments alone.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = brimmora::app::parseOptions(args, error);
    if (!options) {
        // A mistake prints the usage to stderr, while --help prints it to stdout and counts as
        // success.
        std::cerr << "brimmora: " << error << "\n" << brimmora::app::usageText();
        return 2;
    }
    switch (options->mode) {
        case Options::Mode::Help:
            std::cout << brimmora::app::usageText();
            return 0;
        case Options::Mode::Headless:
            return brimmora::app::runHeadless(*options);
        case Options::Mode::Screenshot:
            return brimmora::app::runScreenshot(*options);
        // Leaves the switch for the shared return below.
        case Options::Mode::Window:
            break;
    }
    return brimmora::app::runWindow(*options);
}
