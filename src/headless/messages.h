#pragma once
// The messages vanthir-sheet reports where the window would show a message box: the same texts.
#include <string_view>

namespace vsc::sheet {

inline constexpr std::string_view kReadError = "Error reading from file";
inline constexpr std::string_view kWriteError = "Error writing to file";
inline constexpr std::string_view kNotABuildCode = "Not a valid build code";
inline constexpr std::string_view kNoBuildCode = "Cannot make a build code of this sheet";

} // namespace vsc::sheet
