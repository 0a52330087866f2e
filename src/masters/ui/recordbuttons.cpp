/*
 * Builds the four record buttons in a frame, plus the title and code widgets that the master
 * windows share. The view or entry mode is kept nowhere else: setEntering writes it into New's
 * caption, and entering reads it back by comparing that caption with kNewCaption.
 */
#include "recordbuttons.h"

#include "platform/ui/conventions.h"
#include "platform/ui/gridform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace masters::ui {

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // The focus moves to New after the last box, so that Enter presses it.
    b->setAutoDefault(true);
    return b;
}

} // namespace

RecordButtons::RecordButtons(QWidget *window)
{
    frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    cmNew = button(frame, "CmNew", kNewCaption);
    cmEdit = button(frame, "CmEdit", kEditCaption);
    cmCancel = button(frame, "CmCancel", kCancelCaption);
    cmClose = button(frame, "CmClose", kCloseCaption);

    // New and Edit go in one group and Cancel and Close in the other, as buttonRow lays them out.
    frame->setLayout(platform::buttonRow({cmNew, cmEdit}, {cmCancel, cmClose}));
}

void RecordButtons::setEntering(bool entering)
{
    cmNew->setText(entering ? kSaveCaption : kNewCaption);
    // During an entry only Cancel and Save act, so the window's Close and Edit buttons cannot
    // leave an entry half done.
    cmCancel->setEnabled(entering);
    cmEdit->setEnabled(!entering);
    cmClose->setEnabled(!entering);
}

bool RecordButtons::entering() const
{
    // Any caption other than New's counts as entry mode, so a caption set from somewhere else also
    // changes the mode.
    return cmNew->text() != kNewCaption;
}

QLabel *titleLabel(QWidget *window, const QString &text, const char *objectName)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(QString::fromLatin1(objectName));
    QFont font(QStringLiteral("Times New Roman"), 14);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: navy;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLineEdit *codeBox(QWidget *window, const char *objectName)
{
    auto *box = new QLineEdit(window);
    box->setObjectName(QString::fromLatin1(objectName));
    // The box is read-only, so the code comes only from the counter or the store, never from
    // typing.
    box->setReadOnly(true);
    return box;
}

} // namespace masters::ui
