#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

namespace platform {
class Worksheet;
}
namespace testsupport {
class PromptsDouble;
}

namespace xlsreadback {

// Reads an .xls file with an independent reader (python3 with xlrd) and returns what it
// found, as JSON:
// { "sheets": [ { "name", "nrows", "ncols", "frozen": [rows, cols],
//                 "merged": [[row1, row2, col1, col2]] (1-based, inclusive),
//                 "widths": {"<col>": width in 1/256 char}, "hidden": [cols],
//                 "heights": {"<row>": twips} of the rows that carry a height of their own,
//                             marked as set on purpose so the spreadsheet programs keep it,
//                 "cells": [[ {"t": "text"|"number"|"date"|"error"|"blank"|"empty", "v",
//                              "bold", "font", "size", "fill": "#rrggbb"|null,
//                              "color": "#rrggbb"|null, "fmt", "halign", "borders"} ]] } ] }
// A date's "v" is its day number. An empty object and `error` when the file cannot be read.
QJsonObject read(const QString &path, QString *error);

// The cell at 1-based row and column of a sheet read back.
QJsonObject cell(const QJsonObject &sheet, int row, int col);

// The sheet at 0-based `index` of a book read back.
QJsonObject sheet(const QJsonObject &book, int index = 0);

// Exports through the window's "CmExport" button into a fresh file, as a clerk choosing
// that file would, and reads the file's first sheet back (a test failure names what went
// wrong when it cannot be read).
QJsonObject exportedSheet(QWidget *window, testsupport::PromptsDouble &prompts);

// Whether a cell read back is a number cell of `value` in the number format `format`; the
// failure says what the cell is instead.
::testing::AssertionResult isNumber(const QJsonObject &cell, double value, const QString &format);

// The columns of a sheet read back that are narrower than a value of `shown` (the sheet the
// file was written from) needs in either spreadsheet program: Gnumeric, which makes a column of
// the file's unit (1/256 of a "0" of Arial 10) narrower and pads and rounds a text more, or
// LibreOffice Calc. The value's width is its text's in its font at 96 dpi. The values counted
// are those that stay in their columns: of rows that hold two values or more, neither merged
// nor wrapped, in shown columns. One line per narrow column, with the widest value and the
// program that needs the width: "C: 5482 < 5758 for \"PRADEEP CHANDRAN\" in Gnumeric" (widths
// in 1/256 of a "0"), none when every column is wide enough.
QStringList narrowColumns(const QJsonObject &sheet, const platform::Worksheet &shown);

// The values of a 1-based row of a sheet read back, as texts (a number as its shortest
// text, an empty cell as ""); as many as the sheet has columns.
QStringList rowTexts(const QJsonObject &sheet, int row);

} // namespace xlsreadback
