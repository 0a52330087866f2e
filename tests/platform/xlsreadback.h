#pragma once

#include <QJsonObject>
#include <QString>

namespace xlsreadback {

// Reads an .xls file with an independent reader (python3 with xlrd) and returns what it
// found, as JSON:
// { "sheets": [ { "name", "nrows", "ncols", "frozen": [rows, cols],
//                 "merged": [[row1, row2, col1, col2]] (1-based, inclusive),
//                 "widths": {"<col>": width in 1/256 char}, "hidden": [cols],
//                 "heights": {"<row>": twips},
//                 "cells": [[ {"t": "text"|"number"|"error"|"blank"|"empty", "v",
//                              "bold", "font", "size", "fill": "#rrggbb"|null,
//                              "color": "#rrggbb"|null, "fmt", "halign", "borders"} ]] } ] }
// An empty object and `error` when the file cannot be read.
QJsonObject read(const QString &path, QString *error);

// The cell at 1-based row and column of a sheet read back.
QJsonObject cell(const QJsonObject &sheet, int row, int col);

} // namespace xlsreadback
