// Runs script lines through a driver and reads back what they answered, one JSON object per answering
// line, for the tests of each module's script commands.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/script_driver.h"

namespace slugger::app_testing {

inline std::vector<nlohmann::json> RunLines(ScriptDriver& driver, std::ostringstream& out,
                                            std::initializer_list<const char*> lines) {
  out.str("");
  for (const char* line : lines) driver.RunLine(line);
  std::vector<nlohmann::json> answers;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) answers.push_back(nlohmann::json::parse(line));
  return answers;
}

}  // namespace slugger::app_testing
