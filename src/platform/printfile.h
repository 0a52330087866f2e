#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

// The print modes a line can switch on for the line printer's spooler, in the
// combinations the printouts use. A line's switch-on codes stand before its
// text and the matching switch-off codes after it, so no mode carries over to
// the next line.
enum class PrintCodes {
    None,
    Bold,                  // "\D" ... "\d"
    CondensedBold,         // "\C\D" ... "\c\d"
    ExpandedBold,          // "\E\D" ... "\e\d"
    ExpandedCondensed,     // "\E\C" ... "\e\c"
    ExpandedBoldCondensed, // "\E\D\C" ... "\e\d\c"
};

// A plain-text file for the line printer, handed to the spooler once it is
// closed: lines of one byte per character in the Western single-byte code page
// (1252; a character it lacks becomes "?", a control character a blank), each
// ended by CR LF, with the in-line codes of PrintCodes. The file is created
// anew by open(), so it only ever holds the last printout. The lines go to the
// file as they come, so a long print needs no memory for the whole file;
// close(), which the destructor also calls, writes the last of them, so the
// file is released on every path. After a failed write the further lines are
// dropped and close() reports the failure.
//
//     platform::PrintFile
//     file(platform::printFilePath(QStringLiteral("slip.prn"))); if
//     (!file.open()) ... file.errorString() ...
//     file.line(mdlTarvelo::PadText(title, 40, "L"));
//     file.line(heads, platform::PrintCodes::Bold);
//     file.rule();
//     file.empty();
//     if (!file.close()) ... file.errorString() ...
//
// Fields are laid out by the caller with mdlTarvelo::PadText (amounts through
// printAmount), so a line's width is the sum of its fields; the codes are not
// counted in it.
class PrintFile
{
public:
    static constexpr int kWidth = 80; // columns of normal print; a rule's length

    explicit PrintFile(const QString &path);
    ~PrintFile();
    PrintFile(const PrintFile &) = delete;
    PrintFile &operator=(const PrintFile &) = delete;

    // Creates the file anew, truncating an earlier printout; false when it cannot
    // be created.
    bool open();
    void line(const QString &text, PrintCodes codes = PrintCodes::None);
    void rule();  // 80 "-"
    void empty(); // a line without characters
    // Writes the last lines and closes the file; false when they could not all be
    // written. Closing twice does nothing the second time.
    bool close();

    QString path() const { return m_file.fileName(); }
    QString errorString() const { return m_error; }
    int lineCount() const { return m_lines; }

private:
    // Writes a whole line, its end included, unless an earlier write failed.
    void write(const QByteArray &line);

    QFile m_file;
    QString m_error;
    int m_lines = 0;
};

// The text of a line as the file holds it, without its line end.
QByteArray printBytes(const QString &text);

// An amount field's text: a number (blanks around it allowed) in the "0.00"
// format, any other text unchanged, so the column heads and labels standing in
// amount columns print as they are.
QString printAmount(const QString &text);

// Where a print file of the given name lives: the user's data folder of the
// program (created when missing), never the program's own folder, which need
// not be writable.
QString printFilePath(const QString &fileName);

} // namespace platform
