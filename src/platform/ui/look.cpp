#include "look.h"

#include <QApplication>
#include <QPalette>

namespace platform {

void installLook(QApplication &app)
{
    QPalette palette = QApplication::palette();
    // Buttons keep the greyed text of the disabled state: whether Edit or Save can be
    // pressed is what their look tells the clerk, while the record in the boxes is what
    // he came to read.
    const QPalette::ColorRole textRoles[] = {
        QPalette::WindowText,      QPalette::Text,            QPalette::BrightText,
        QPalette::HighlightedText, QPalette::PlaceholderText,
    };
    for (QPalette::ColorRole role : textRoles)
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    // A disabled box still shows that it cannot be typed into: its background is the
    // window's, not the white of an editable box.
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Window));
    app.setPalette(palette);
    // A drop-down draws its choice in the button text colour, yet in view mode that choice
    // (Gender, Category) is part of the record, not a button that cannot be pressed.
    QPalette dropDowns = palette;
    dropDowns.setColor(QPalette::Disabled, QPalette::ButtonText,
                       palette.color(QPalette::Active, QPalette::ButtonText));
    QApplication::setPalette(dropDowns, "QComboBox");
}

} // namespace platform
