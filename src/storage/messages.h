// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages the views show: the window in its message boxes, vanthir-sheet (and the page, through
// its libraries) on standard error and in its report. They live in the core so that the views
// built without Qt reach them as the window does.
#include <string_view>

namespace vsc {

inline constexpr std::string_view kReadError = "Error reading from file";
inline constexpr std::string_view kWriteError = "Error writing to file";
inline constexpr std::string_view kNotABuildCode = "Not a valid build code";
inline constexpr std::string_view kNoBuildCode = "Cannot make a build code of this sheet";
// vanthir-sheet's --paper-doll, followed by the path it was given.
inline constexpr std::string_view kCannotWritePicture = "Cannot write picture";

// The window's captions of those boxes.
inline constexpr std::string_view kFileErrorCaption = "File Error";
inline constexpr std::string_view kBuildCodeErrorCaption = "Build Code Error";

} // namespace vsc
