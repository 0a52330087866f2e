/*
 * A small free-standing window that opens the photo-upload page of the legacy photo server in the
 * desktop browser and shows its address in a selectable label. FormLoad runs from the constructor
 * once the label exists. When no page can be formed from the server, kBadServer is shown and the
 * label stays empty.
 */
#include "frmUploadImage.h"

#include "legacy/photopage.h"
#include "platform/ui/desktop.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"

#include <QLabel>
#include <QVBoxLayout>

frmUploadImage::frmUploadImage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUploadImage"));
    setWindowTitle(QStringLiteral("Upload Image"));
    setProperty(platform::kFreeStanding, true);

    WB = new QLabel(this);
    WB->setObjectName(QStringLiteral("WB"));
    WB->setWordWrap(true);
    WB->setAlignment(Qt::AlignCenter);
    WB->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 2);
    layout->addWidget(WB);
    resize(435, 273);

    FormLoad();
}

void frmUploadImage::FormLoad()
{
    const std::optional<QUrl> page = legacy::photoUploadPage(legacy::photoUploadServer());
    if (!page) {
        platform::inform(kBadServer);
        return;
    }
    // The same fully encoded address is shown in the label and opened.
    const QString address = page->toString(QUrl::FullyEncoded);
    WB->setText(
        QStringLiteral("The photo-upload page is open in your web browser:\n%1").arg(address));
    platform::Desktop::instance().openUrl(address);
}
