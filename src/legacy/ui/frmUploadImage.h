#pragma once

#include <QWidget>

class QLabel;

// The photo-upload page of the organisation's web server. The page is opened in
// the system browser rather than run inside the program; the window shows its
// address. Free-standing (not a child of the main window); no menu opens it.
class frmUploadImage : public QWidget
{
    Q_OBJECT

public:
    explicit frmUploadImage(QWidget *parent = nullptr);

    inline static const QString kBadServer =
        QStringLiteral("The Server Address Must Begin With http:// or https://.   ");

private:
    void FormLoad();

    QLabel *WB = nullptr;
};
