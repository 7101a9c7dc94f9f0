/*
 * Runs the program, then exits with its status, skipping static destructors.
 */
#include "app/start.h"
#include "platform/application.h"

int main(int argc, char** argv) { platform::EndProcess(app::RunProgram(argc, argv)); }
