// The pictures of every window that scripts/screenshots takes, never shipped: it signs in as
// user 1 in the first company without the sign-in, and answers every message Ok or Yes itself.
//   tarvelo-screenshots FOLDER [WINDOW...]
// takes a picture of every registered window (or of the windows named), as the clerk sees it
// when it opens (a stored record on show where the window has a list) and after Edit (or New),
// into FOLDER as <window>-view.png and <window>-edit.png, with the sign-in, the company choice
// and the main window besides. The messages answered, and any text a window cuts, are written
// to standard error.
// It takes the checkout's private server alone, the one scripts/db made on this machine: signed
// in as user 1 without a password it would show an organisation's employees and their pay to
// whoever runs it.

#include "app/program.h"
#include "dbstate/privatemark.h"
#include "employees/ui/frmEmployee.h"
#include "platform/settings.h"
#include "platform/ui/fit.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "shell/ui/frmChangeCompany.h"
#include "shell/ui/frmLogin.h"
#include "shell/ui/frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Answers every message so no dialog waits for a click, and says what was asked.
class AnsweringPrompts : public platform::Prompts
{
public:
    platform::Answer message(const QString &text, platform::Icon, platform::Buttons buttons,
                             const QString &title) override
    {
        std::fprintf(stderr, "  message [%s]: %s\n", qPrintable(title), qPrintable(text));
        switch (buttons) {
        case platform::Buttons::Ok:
        case platform::Buttons::OkCancel:
            return platform::Answer::Ok;
        default:
            return platform::Answer::Yes;
        }
    }
    std::optional<QString> saveFile(const platform::SaveRequest &) override { return {}; }
};

void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void save(QWidget *widget, const QString &path)
{
    QWidget *shown = widget;
    if (auto *frame = qobject_cast<QMdiSubWindow *>(widget->parentWidget()))
        shown = frame;
    if (!shown->grab().save(path))
        std::fprintf(stderr, "  could not write %s\n", qPrintable(path));
}

void report(QWidget *window);

// The window's picture, and one of every further page of its tabs.
void shoot(QWidget *window, const QString &path)
{
    report(window);
    save(window, path + QStringLiteral(".png"));
    const auto tabs = window->findChildren<QTabWidget *>();
    for (QTabWidget *tab : tabs) {
        const int shown = tab->currentIndex();
        for (int i = 0; i < tab->count(); ++i) {
            if (i == shown || !tab->isTabEnabled(i))
                continue;
            tab->setCurrentIndex(i);
            settle();
            std::fprintf(stderr, " page %s\n", qPrintable(tab->tabText(i)));
            report(window);
            save(window, path + QStringLiteral("-page%1.png").arg(i + 1));
        }
        tab->setCurrentIndex(shown);
        settle();
    }
}

void report(QWidget *window)
{
    // Every date and time a clerk types goes through the program's own boxes.
    const auto pickers = window->findChildren<QDateTimeEdit *>();
    for (QDateTimeEdit *picker : pickers)
        std::fprintf(stderr, "  date box not a DateBox: %s\n", qPrintable(picker->objectName()));
    const QStringList cut = platform::clippedTexts(window);
    for (const QString &c : cut)
        std::fprintf(stderr, "  CUT %s\n", qPrintable(c));
}

// A mouse click at a point of a widget, given to the child there as the mouse gives it.
void clickAt(QWidget *widget, const QPoint &at)
{
    QWidget *target = widget->childAt(at);
    if (!target)
        target = widget;
    const QPoint local = target->mapFrom(widget, at);
    const QPointF global = target->mapToGlobal(QPointF(local));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(local), global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// A record of the window's list on show: the first data row clicked.
void showARecord(QWidget *window)
{
    if (auto *employee = dynamic_cast<frmEmployee *>(window)) {
        const QString serial = mdlTarvelo::Conn().singleValue(
            QStringLiteral("select min(emp_slno) from hr0910.hr_employee where comp_code=? "
                           "and unit_code=?"),
            {mdlTarvelo::session().CompCode, mdlTarvelo::session().UnitCode});
        if (!serial.isEmpty())
            employee->ShowEmployee(serial);
        return;
    }
    if (auto *sheet = window->findChild<platform::Sheet *>()) {
        const int row = std::max(2, sheet->book().active().frozenRows() + 1);
        if (sheet->book().active().lastRow() < row) {
            // A list that shows on F5.
            QKeyEvent show(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
            QApplication::sendEvent(sheet, &show);
            settle();
        }
        const QRect cell = sheet->cellRect(row, 1);
        if (!cell.isEmpty())
            clickAt(sheet, cell.center());
        return;
    }
    if (auto *grid = window->findChild<platform::FlexGrid *>()) {
        if (grid->rows() > grid->fixedRows()) {
            int col = 0;
            while (col < grid->cols() && grid->isColumnHidden(col))
                ++col;
            const QRect cell = grid->visualRect(grid->model()->index(0, col));
            clickAt(grid->viewport(), cell.center());
        }
    }
}

// A window of the start, shown on its own, in <folder>/<window>-view.png.
void shootAlone(QWidget *window, const QString &folder)
{
    window->show();
    settle();
    std::fprintf(stderr, "%s\n", qPrintable(window->objectName()));
    report(window);
    save(window, folder + QLatin1Char('/') + window->objectName() + QStringLiteral("-view.png"));
    window->hide();
}

bool clickFirst(QWidget *window, const QStringList &names)
{
    for (const QString &name : names) {
        auto *button = window->findChild<QAbstractButton *>(name);
        if (button && button->isVisible() && button->isEnabled()) {
            std::fprintf(stderr, "  clicks %s\n", qPrintable(name));
            button->click();
            return true;
        }
    }
    return false;
}

const QStringList kOpenOnEmployee = {QStringLiteral("frmEmployee"),
                                     QStringLiteral("frmEmployee2")};

QString firstEmployee()
{
    try {
        return mdlTarvelo::Conn().singleValue(
            QStringLiteral("select min(emp_slno) from hr_employee where comp_code=?"),
            {mdlTarvelo::session().CompCode});
    } catch (const platform::DbError &) {
        return QString();
    }
}

// What to do instead, after a refusal of the server.
const QString kTakeThePrivateServer = QStringLiteral(
    "Nothing was signed in to and no window was opened. The pictures are taken on the "
    "checkout's private server alone, which scripts/db made on this machine: scripts/screenshots "
    "starts it and takes them there (or give ServerIp/ServerIP=127.0.0.1 and Database/Port the "
    "port of a server that scripts/db started, in %1).");

// The mark of scripts/db lies in the data folder of the server, which the program can look
// into only on the server's own machine: a server named by another address is refused before
// it is reached.
bool onThisMachine(const QString &server)
{
    static const QRegularExpression loopback(
        QStringLiteral("^(localhost|127(\\.[0-9]{1,3}){3}|::1)$"),
        QRegularExpression::CaseInsensitiveOption);
    return loopback.match(server).hasMatch();
}

void refuseTheServer(const QString &why)
{
    std::fprintf(stderr, "tarvelo-screenshots: %s %s\n", qPrintable(why),
                 qPrintable(kTakeThePrivateServer.arg(platform::Settings::filePath())));
}

bool signIn()
{
    auto &s = mdlTarvelo::session();
    s.AppVersion = shell::kAppVersion;
    s.ServerIP = platform::Settings::serverIp();
    if (!onThisMachine(s.ServerIP)) {
        refuseTheServer(QStringLiteral("the settings name the server \"%1\" (ServerIp/"
                                       "ServerIP), not one on this machine (127.0.0.1 or "
                                       "localhost).")
                            .arg(s.ServerIP));
        return false;
    }
    try {
        // The mark is looked for before anything of the program's schemas is read.
        platform::ConnectionParams server = shell::connectionFor(s.ServerIP);
        const QString database = server.database;
        server.database.clear();
        mdlTarvelo::Conn().open(server);
        if (!dbstate::isPrivateServer(mdlTarvelo::Conn())) {
            refuseTheServer(QStringLiteral("the server at %1:%2 is not a private server that "
                                           "scripts/db made: its data folder %3 holds no mark "
                                           "%4 of scripts/db.")
                                .arg(server.host)
                                .arg(server.port)
                                .arg(dbstate::dataFolderOf(mdlTarvelo::Conn()),
                                     dbstate::kPrivateServerMark));
            return false;
        }
        server.database = database;
        mdlTarvelo::Conn().open(server);
        const auto unit = shell::workstationUnit(mdlTarvelo::Conn());
        if (!unit) {
            std::fprintf(stderr, "the workstation's unit is not in the unit master\n");
            return false;
        }
        s.UnitCode = unit->code;
        s.UnitName = unit->name;
        s.UserId = QStringLiteral("1");
        s.UserName = mdlTarvelo::Conn().singleValue(
            QStringLiteral("select user_name from tarvelo.userdetails where user_id=?"), {1});
        const platform::Reader company = mdlTarvelo::Conn().query(
            QStringLiteral("select comp_code, comp_name from tarvelo.acc_companymaster "
                           "order by comp_code"));
        if (company.eof()) {
            std::fprintf(stderr, "no company\n");
            return false;
        }
        s.CompCode = company.text(0);
        s.CompName = company.text(1);
    } catch (const platform::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return false;
    }
    return true;
}

int takeScreenshots(const QString &folder, const QStringList &only)
{
    QDir().mkpath(folder);
    AnsweringPrompts prompts;
    platform::Prompts::install(&prompts);
    if (!signIn())
        return 1;

    {
        frmLogin login;
        shootAlone(&login, folder);
    }
    {
        frmChangeCompany choice;
        shootAlone(&choice, folder);
    }

    frmMain *main = frmMain::instance();
    main->setCaption(QStringLiteral("Tarvelo"));
    main->showFirstTime();
    main->showNormal();
    main->resize(1600, 1000);
    settle();
    save(main, folder + QStringLiteral("/frmMain-view.png"));

    const QStringList names = platform::Windows::registeredNames();
    for (const QString &name : names) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        std::fprintf(stderr, "%s\n", qPrintable(name));
        // The employee windows open on the employee named in PassCode.
        mdlTarvelo::session().PassCode =
            kOpenOnEmployee.contains(name) ? firstEmployee() : QString();
        QWidget *window = platform::Windows::showByName(name);
        if (!window) {
            std::fprintf(stderr, "  not shown\n");
            continue;
        }
        settle();
        showARecord(window);
        settle();
        shoot(window, folder + QLatin1Char('/') + name + QStringLiteral("-view"));
        if (clickFirst(window, {QStringLiteral("CmEdit"), QStringLiteral("CmNew")})) {
            settle();
            shoot(window, folder + QLatin1Char('/') + name + QStringLiteral("-edit"));
        }
        // Gone without a question: nothing typed is saved.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            delete frame;
        else
            delete window;
        settle();
    }
    platform::Prompts::install(nullptr);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const ProgramSetup setup(app);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tarvelo-screenshots FOLDER [WINDOW...]\n");
        return 2;
    }
    return takeScreenshots(arguments.at(1), arguments.mid(2));
}
