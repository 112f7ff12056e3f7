#pragma once

#include <string>

namespace Tolvane2::Utilities::StringUtility {

/// 950, 1.5k, 12.35k, 123.5k, 1M. Negative numbers stay plain.
std::string ConvertToKiloFormat(int number);

}
