#pragma once
namespace qd::ui {
struct WindowContext;
// Creates the panels that bind the window's controls to the core. Called once, after
// every control of the window exists.
void InstallPanels(WindowContext &ctx);
} // namespace qd::ui
