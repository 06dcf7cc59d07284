#pragma once

// The product's name and version, as every window and message box shows them.
// The name is a brand and is never translated.
namespace Application {

inline constexpr char Title[] = "Brevant Harlen Audit";
inline constexpr char Version[] = "1.0.4.1";

}  // namespace Application
