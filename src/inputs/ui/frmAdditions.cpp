#include "frmAdditions.h"

frmAdditions::frmAdditions(QWidget *parent)
    : PayEntryWindow(
          [] {
              Setup setup = additionTypeSetup(QStringLiteral("frmAdditions"),
                                              QStringLiteral("Salary Additions"),
                                              inputs::kAdditions);
              // The edit never stores a head, so it offers none to change.
              setup.headKeptInEdit = true;
              return setup;
          }(),
          parent)
{}
