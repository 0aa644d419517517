#pragma once

// The button sets of the alert, for callers that show it through SceneMng without its header.
namespace AlertKind {
// Ok.
inline constexpr int OK = 1;
// Yes and return.
inline constexpr int YES = 2;
// Retry and cancel.
inline constexpr int RETRY = 3;
} // namespace AlertKind
