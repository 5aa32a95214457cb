/*
 * Prepares from the command line, then plays until a quit, passing failures on as exit status.
 */
#include <cstdlib>

#include "app/application.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
    if (const auto status = tarnwick::ReadCommandLine(argc, argv)) return *status;

    tarnwick::Application application;
    if (!application.Start({})) return EXIT_FAILURE;
    application.Run();
    return EXIT_SUCCESS;
}
