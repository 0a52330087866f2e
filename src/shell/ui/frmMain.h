#pragma once

#include "mainwindow.h"

#include "platform/ui/prompts.h"

#include <QHash>
#include <QIcon>
#include <QSet>

#include <functional>
#include <optional>

class QLabel;
class QMdiArea;
class QToolBar;

// The main window: the menus and the toolbar that open every other window, the rights
// of the fixed user ids, the company and unit change, the arrangement of the child
// windows, and the save dialog and image list that other windows borrow.
class frmMain : public shell::ui::MainWindow
{
    Q_OBJECT

public:
    // The one main window, loaded (hidden) on first use.
    static frmMain *instance();
    // The main window when it is loaded, else nullptr.
    static frmMain *existing();
    ~frmMain() override;

    // The caption, which the company and unit choice write.
    void setCaption(const QString &caption) override;
    // Shows the main window (maximised the first time) and brings it to the front.
    void showFirstTime() override;

    // ImgIcon32: images 1 to 11 of the toolbar, 12 the tick of a chosen row and 13 the
    // box of a row not chosen; tickIcon(value) is image value + 12 (0 = chosen).
    static QIcon ImgIcon32(int index);
    static QIcon tickIcon(int value);

    // CDMain, the save dialog of every export: the chosen path, or nothing when the
    // user cancelled. The caller sets folder, name and filter, and asks about an
    // existing file itself.
    static std::optional<QString> CDMain(const platform::SaveRequest &request);
    // The "Excel Files" folder under the program's folder, created when missing.
    static QString ExcelFilesFolder();

    // The menu item (or menu) of that object name, or nullptr.
    QAction *menuItem(const QString &name) const;
    // Runs a menu item as a click on it would, its rights tested first.
    void runMenuItem(const QString &name);
    // A click on toolbar button `index` (1 to 16).
    void tblMain_ButtonClick(int index);
    // Shows the menus of the signed-in user, hiding those the user does not see, and disables
    // the toolbar buttons whose menu items the menus do not offer.
    void applyMenuRights();
    // Arranges the child windows: 0 cascade, 1 tiled horizontally (one above the
    // other), 2 tiled vertically (side by side).
    void Arrange(int how);
    // The windows loaded now, the main window counted as one.
    int loadedWindowCount() const;
    QMdiArea *area() const { return m_area; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit frmMain(QWidget *parent = nullptr);

    void buildMenus();
    void buildToolbar();
    void buildStatus();
    void connectHandlers();
    void refreshStatus();

    // Whether the item is created hidden, or lies in a menu that is.
    bool createdHidden(const QString &name) const;
    void showWindow(const QString &name);
    void changeCompany();
    void changeUnit();
    void updateSoftware();

    QMdiArea *m_area = nullptr;
    QToolBar *m_toolbar = nullptr;
    QLabel *m_status = nullptr;
    QHash<QString, QAction *> m_items;
    QHash<QString, QStringList> m_paths;
    QHash<QString, std::function<void()>> m_handlers;
    QSet<QString> m_refusedShortcuts; // items whose keys only say the user may not
    QList<QAction *> m_buttons;
};
