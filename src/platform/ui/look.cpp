#include "look.h"

#include <QApplication>
#include <QPalette>

namespace platform {

void installLook(QApplication &app)
{
    QPalette palette = QApplication::palette();
    const QPalette::ColorRole textRoles[] = {
        QPalette::WindowText, QPalette::Text,          QPalette::ButtonText,
        QPalette::BrightText, QPalette::HighlightedText, QPalette::PlaceholderText,
    };
    for (QPalette::ColorRole role : textRoles)
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    // A disabled box still shows that it cannot be typed into: its background is the
    // window's, not the white of an editable box.
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Window));
    app.setPalette(palette);
}

} // namespace platform
