#pragma once

namespace reports::salary {

// The salary split-up report windows, by name.
void registerWindows();

} // namespace reports::salary
