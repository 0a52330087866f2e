#pragma once

// Registers every window of the program under its name, as the menus open them.
void registerAllWindows();
