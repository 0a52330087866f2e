#pragma once

#include <QString>
#include <QStringList>

// Takes a picture of every registered window, as the clerk sees it when it opens (a
// stored record on show where the window has a list) and after Edit (or New), into
// `folder` as <window>-view.png and <window>-edit.png, with the sign-in, company choice
// and main window besides. Messages are answered Ok/Yes and written to stderr, with any
// text the windows cut. The program signs in as user 1 in the first company.
// `only` names the windows to take when not all. Returns the process exit code.
int takeScreenshots(const QString &folder, const QStringList &only = {});
