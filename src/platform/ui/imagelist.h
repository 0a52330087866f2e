#pragma once

#include <QIcon>

#include <functional>

namespace platform {

// The program's shared image list (the main window's), by its 1-based index. The main
// window installs its images; until then images 12 and 13, the pictures of the tick
// lists, are a drawn tick and an empty box, so a tick list works on its own.
class ImageList
{
public:
    static constexpr int kChosen = 12;
    static constexpr int kNotChosen = 13;

    static QIcon image(int index);
    // nullptr restores the drawn pictures.
    static void install(std::function<QIcon(int)> source);
};

} // namespace platform
