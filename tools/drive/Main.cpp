/*
 * Sets up the game from the command line, then answers standard input line by line until it ends
 * or the game is asked to quit. Blank lines get no reply.
 */
#include "app/CommandLine.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "tools/drive/Driver.h"

#include <iostream>

int main(int argc, char** argv) {
    return app::RunProgram("backblast-drive", [&] {
        const std::string description = "Backblast under remote control: one command a line in, one line of JSON out.";
        app::LaunchOptions options = drive::Driver::DefaultOptions();
        if (!app::ParseCommandLine(argc, argv, description, options, app::OptionSet::Driver)) return;

        drive::Driver driver(options);
        // Quitting is tested before the read, so that the loop does not wait for another line
        // after `quit`.
        for (std::string line; !engine::Application::IsQuitRequested() && std::getline(std::cin, line);) {
            // endl flushes, so a program that waits for the reply gets it at once.
            if (!engine::Trim(line).empty()) std::cout << engine::ToJson(driver.Execute(line)) << std::endl;
        }
    });
}
