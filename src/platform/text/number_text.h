// The shortest decimal text that reads back as the same number ("0.2", "1.2", "0"), whatever the
// device's locale: log lines, stored decimals and script answers all write numbers this way.
#pragma once

#include <string>

namespace slugger {

std::string ShortestText(float value);
std::string ShortestText(double value);

}  // namespace slugger
