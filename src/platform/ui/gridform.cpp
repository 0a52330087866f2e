#include "platform/ui/gridform.h"

#include <QGridLayout>
#include <QLabel>

namespace platform {

void addLabelled(QGridLayout *grid, int row, int col, const QString &text, QWidget *control)
{
    auto *label = new QLabel(text, control->parentWidget());
    label->setBuddy(control);
    grid->addWidget(label, row, col);
    grid->addWidget(control, row, col + 1);
}

} // namespace platform
