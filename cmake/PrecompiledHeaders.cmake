# Precompiled headers: the Qt and standard headers that nearly every unit includes, parsed once
# per kind of target instead of once per unit. There are three sets, one for each set of
# compile flags: the logic libraries (Qt Core and Sql), the window libraries (Qt Widgets too)
# and the test programs (QTest and GoogleTest too). The libraries' sets are built once, by the
# first library of their kind, and the others reuse them; the flags of a kind are the same
# because every logic library links platform and every window library platform_ui. A unit
# still includes what it uses, and the rule that keeps widgets out of the logic libraries
# holds: the logic set holds no widget header.

set(TARVELO_PCH_LOGIC
    <QByteArray> <QDate> <QDateTime> <QHash> <QList> <QLocale> <QSet> <QString> <QStringList>
    <QTime> <QVariant> <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <utility> <vector>)

set(TARVELO_PCH_UI ${TARVELO_PCH_LOGIC}
    <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QFrame> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPushButton>
    <QRadioButton> <QTabWidget> <QVBoxLayout> <QWidget>)

set(TARVELO_PCH_TESTS ${TARVELO_PCH_UI}
    <QDir> <QFile> <QFileInfo> <QPointer> <QTemporaryDir> <QTest> <gtest/gtest.h>)

# tarvelo_precompile(<target> LOGIC|UI|TESTS): the target takes the set of its kind. A logic or
# window library reuses the set built by the first library of its kind. A test program builds
# its own: QTest gives each program the folders of its sources and build as definitions, so
# no two test programs share their flags.
function(tarvelo_precompile target kind)
    get_property(donor GLOBAL PROPERTY TARVELO_PCH_DONOR_${kind})
    if(donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    else()
        target_precompile_headers(${target} PRIVATE ${TARVELO_PCH_${kind}})
        if(NOT kind STREQUAL "TESTS")
            set_property(GLOBAL PROPERTY TARVELO_PCH_DONOR_${kind} ${target})
        endif()
    endif()
endfunction()
