#pragma once

// The program's version, the same in both editions; project() in the top CMakeLists.txt names it too.
namespace ProgramVersion {

inline constexpr int Major = 1;
inline constexpr int Minor = 0;
inline constexpr int Revision = 0;

} // namespace ProgramVersion
