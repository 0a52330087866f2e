#pragma once

// Lets the main window's menu items show the masters' windows by name.
void registerMastersWindows();
