// player [--plugin PATH] SCENARIO: runs a scenario against the plug-in and prints the
// report. Exit code 0 when every step ran, 1 on a bad scenario or plug-in, 2 on bad usage.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/player/test_player.h"

int main(int argc, char** argv) {
  std::string pluginPath = "vis_kestrun.dll", scenarioPath;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--plugin" && i + 1 < argc) pluginPath = argv[++i];
    else if (scenarioPath.empty()) scenarioPath = arg;
    else scenarioPath.clear(), i = argc;
  }
  if (scenarioPath.empty()) {
    std::cerr << "usage: player [--plugin PATH] SCENARIO\n";
    return 2;
  }
  std::ifstream in(scenarioPath, std::ios::binary);
  if (!in) {
    std::cerr << "player: cannot read " << scenarioPath << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  player::Scenario scenario;
  std::string error;
  if (!player::ParseScenario(text.str(), &scenario, &error)) {
    std::cerr << "player: " << scenarioPath << ": " << error << "\n";
    return 1;
  }
  player::TestPlayer testPlayer(std::cout);
  if (!testPlayer.Load(pluginPath, &error) || !testPlayer.Run(scenario, &error)) {
    std::cout.flush();
    std::cerr << "player: " << error << "\n";
    return 1;
  }
  return 0;
}
